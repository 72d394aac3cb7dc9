/*
 * Paints its pixmap stretched over the whole widget, faded while the widget is disabled. A left
 * press and release become the pressed, released and clicked signals. m_down ties a release to its
 * own press; any other release goes to QWidget.
 */
#include "common/ui/PictureButton.h"

#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(const QPixmap& picture, QWidget* parent) : QWidget(parent), m_picture(picture) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
}

void PictureButton::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) p.setOpacity(0.4);
    p.drawPixmap(rect(), m_picture);
}

void PictureButton::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
    m_down = true;
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !m_down) return QWidget::mouseReleaseEvent(e);
    m_down = false;
    emit released();
    // A release outside the widget ends the press without a click.
    if (rect().contains(e->position().toPoint())) emit clicked();
}
