#include "common/ui/FocusLook.h"

#include <QEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>

namespace {

// Keeps the glow in step with its edit: visibility with the focus, geometry
// with the edit's, stacking just beneath it.
class GlowFollower : public QObject {
public:
    GlowFollower(QLineEdit* edit, QWidget* glow) : QObject(edit), m_edit(edit), m_glow(glow) { place(); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // While a window is torn down its glow may go before its edit, which
        // still loses the focus afterwards.
        if (watched == m_edit && m_glow) {
            switch (event->type()) {
                case QEvent::FocusIn:
                    m_glow->show();
                    place();
                    break;
                case QEvent::FocusOut:
                    m_glow->hide();
                    break;
                case QEvent::Move:
                case QEvent::Resize:
                    place();
                    break;
                // A spontaneous hide is the window being minimised: the glow
                // goes and comes back with the window, and hiding it here would
                // keep it hidden when the window returns with the focus unchanged.
                case QEvent::Hide:
                    if (!event->spontaneous()) m_glow->hide();
                    break;
                default:
                    break;
            }
        }
        return false;
    }

private:
    void place() {
        m_glow->setGeometry(m_edit->geometry().adjusted(-4, -4, 4, 4));
        m_glow->stackUnder(m_edit);
    }
    QLineEdit* m_edit;
    QPointer<QWidget> m_glow;
};

}  // namespace

GlowRectangle::GlowRectangle(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GlowRectangle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0xFF, 0x00));
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0xFF, 0xFF, 0x00));
    g.setColorAt(1, QColor(0xFF, 0xFF, 0xFF));
    p.setPen(QPen(QBrush(g), 1));
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

namespace focuslook {

QString effNameFor(const QString& editName) {
    return QStringLiteral("eff") + (editName.startsWith(QLatin1String("txt")) ? editName.mid(3) : editName);
}

QWidget* attachGlow(QLineEdit* edit) {
    auto* glow = new GlowRectangle(edit->parentWidget());
    glow->setObjectName(effNameFor(edit->objectName()));
    glow->hide();
    edit->installEventFilter(new GlowFollower(edit, glow));
    if (edit->hasFocus()) glow->show();
    return glow;
}

void applyStyleBackground(QLineEdit* edit) {
    edit->setStyleSheet(
        QStringLiteral("QLineEdit { background-color: #F0F8FF; border: 1px solid #87CEEB; padding: 0px 2px; }"
                       "QLineEdit:focus { background-color: #FFFF00; }"));
}

}  // namespace focuslook
