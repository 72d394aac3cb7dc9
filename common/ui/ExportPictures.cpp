/*
 * Draws three pictures with QPainter, each on its own transparent pixmap with antialiasing. None
 * of them keeps any state between calls.
 */
#include "common/ui/ExportPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exportpictures {
namespace {
QPixmap canvas(int w, int h) {
    QPixmap pm(w, h);
    // A new QPixmap's content is undefined, so it is cleared to transparent before anything is
    // drawn.
    pm.fill(Qt::transparent);
    return pm;
}
}  // namespace

QPixmap logo(const QString& registerName, int width, int height) {
    QPixmap pm = canvas(width, height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0x74, 0x94, 0xB3));
    g.setColorAt(1, QColor(0x2F, 0x4F, 0x6F));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // The rectangle is inset by 1 pixel so the antialiased edge stays inside the pixmap. For
    // 260x49 the corner radius is 9.8 and the font is max(8, 19) = 19 pixels.
    p.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), height / 5.0, height / 5.0);
    QFont f(QStringLiteral("Verdana"));
    f.setBold(true);
    f.setItalic(true);
    f.setPixelSize(qMax(8, height * 2 / 5));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, registerName);
    return pm;
}

QPixmap pointingHand(int size) {
    QPixmap pm = canvas(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath hand;
    hand.addRoundedRect(QRectF(s * 0.1, s * 0.38, s * 0.42, s * 0.36), s * 0.08, s * 0.08);  // palm
    hand.addRoundedRect(QRectF(s * 0.4, s * 0.38, s * 0.5, s * 0.12), s * 0.06, s * 0.06);   // finger
    p.setPen(QPen(QColor(0x8D, 0x5A, 0x2B), s * 0.04));
    p.setBrush(QColor(0xF5, 0xC9, 0x8E));
    // simplified() merges the palm and the finger into one outline, so their overlap draws no
    // inner edge.
    p.drawPath(hand.simplified());
    p.drawLine(QPointF(s * 0.18, s * 0.52), QPointF(s * 0.46, s * 0.52));
    p.drawLine(QPointF(s * 0.18, s * 0.62), QPointF(s * 0.46, s * 0.62));
    return pm;
}

QPixmap envelopes(int size) {
    QPixmap pm = canvas(size, size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    const QColor fills[] = {QColor(0xE8, 0xD8, 0xB0), QColor(0xFA, 0xEE, 0xCF)};
    for (int i = 0; i < 2; ++i) {
        // The second envelope is shifted 0.16·size right and 0.2·size down and painted over the
        // first. For size 48 the first one starts at (2.88, 8.64) with a size of 34.56x22.08.
        const QRectF r(s * (0.06 + 0.16 * i), s * (0.18 + 0.2 * i), s * 0.72, s * 0.46);
        p.setPen(QPen(QColor(0x8A, 0x6D, 0x3B), s * 0.03));
        p.setBrush(fills[i]);
        p.drawRect(r);
        // The flap runs from each top corner to the centre at 55 % of the envelope's height.
        p.drawLine(r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.55));
        p.drawLine(r.topRight(), QPointF(r.center().x(), r.top() + r.height() * 0.55));
    }
    return pm;
}

}  // namespace exportpictures
