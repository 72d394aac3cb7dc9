/*
 * Paints a background component as either a picture or a rectangle. A non-null picture takes
 * precedence over fill, gradient and outline.
 */
#include "common/ui/ShapeWidget.h"

#include <QLinearGradient>
#include <QPainter>

ShapeWidget::ShapeWidget(const QColor& fill, const QColor& outline, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline) {}

void ShapeWidget::setPicture(const QPixmap& picture) {
    m_picture = picture;
    update();
}

void ShapeWidget::setGradient(const QColor& top, const QColor& bottom) {
    m_fill = top;
    m_bottom = bottom;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!m_picture.isNull()) {
        // The picture is scaled to fit with its aspect ratio kept, then centred. A 100 × 50
        // picture in a 40 × 40 widget becomes 40 × 20, drawn at y 10.
        const QSize s = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
        p.drawPixmap(QRect(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s), m_picture);
        return;
    }
    // m_bottom is valid only after setGradient. The gradient then runs from m_fill at the top to
    // m_bottom at the bottom.
    if (m_bottom.isValid()) {
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, m_fill);
        g.setColorAt(1, m_bottom);
        p.setBrush(g);
    } else {
        p.setBrush(m_fill.isValid() ? QBrush(m_fill) : Qt::NoBrush);
    }
    p.setPen(m_outline.isValid() ? QPen(m_outline, 1) : Qt::NoPen);
    // The half-pixel offset and the size reduced by 1 keep the 1-pixel outline inside the widget.
    p.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}
