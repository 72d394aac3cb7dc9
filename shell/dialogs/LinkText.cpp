/*
 * Makes a label behave as a link. A left-button press on it shows the pressed colour until the
 * release, and clicked is emitted only when that release falls inside the label. bindIcon gives a
 * PictureButton the same colours and the same click.
 */
#include "shell/dialogs/LinkText.h"

#include <QMouseEvent>

#include "common/ui/PictureButton.h"

LinkText::LinkText(const QString& text, QWidget* parent) : QLabel(text, parent) {
    QFont f(QStringLiteral("Tahoma"), 14);
    f.setUnderline(true);
    setFont(f);
    setCursor(Qt::PointingHandCursor);
    setColor(kIdle);
    adjustSize();
}

void LinkText::setColor(QRgb argb) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor::fromRgba(argb));
    setPalette(pal);
}

QRgb LinkText::color() const { return palette().color(QPalette::WindowText).rgba(); }

void LinkText::bindIcon(QWidget* icon) {
    auto* picture = qobject_cast<PictureButton*>(icon);
    // A widget that is not a PictureButton is ignored, and nothing is bound.
    if (!picture) return;
    connect(picture, &PictureButton::pressed, this, [this] { setColor(kPressed); });
    connect(picture, &PictureButton::released, this, [this] { setColor(kIdle); });
    connect(picture, &PictureButton::clicked, this, &LinkText::clicked);
}

void LinkText::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
    m_down = true;
    setColor(kPressed);
}

void LinkText::mouseReleaseEvent(QMouseEvent* e) {
    // Releases of other buttons, and releases with no press recorded here, go to QLabel. A press
    // dragged off the link restores the colour but emits nothing.
    if (e->button() != Qt::LeftButton || !m_down) return QLabel::mouseReleaseEvent(e);
    m_down = false;
    setColor(kIdle);
    if (rect().contains(e->position().toPoint())) emit clicked();
}
