/*
 * Draws the record windows' tool pictures at run time into a transparent square pixmap, chosen by
 * name. The icon function tests the name against a chain of exact, case-sensitive matches. Most
 * branches first paint a rounded gradient tile with frame. They then add white shapes through the
 * helpers glyph, arrow, sheets and paperclip, or through direct painter calls. Every coordinate is
 * a fraction of the side s, so one drawing serves any size. The helpers share the painter, and
 * frame leaves its gradient brush and dark pen set, so each later step sets its own pen and brush
 * before drawing.
 */
#include "common/ui/ToolIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace toolicons {
namespace {

// Insets the tile by 1.5 px so the 1 px outline falls inside the pixmap. With s = 40 the rectangle
// runs from 1.5 to 38.5 and the corner radius is 40/6 ≈ 6.67. The outline is the bottom colour
// darkened by a factor of 1.4.
void frame(QPainter& p, int s, const QColor& top, const QColor& bottom) {
    QLinearGradient g(0, 0, 0, s);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(bottom.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1.5, 1.5, s - 3, s - 3), s / 6.0, s / 6.0);
}

// Centres bold white text in the whole square. The pixel size is s * scale truncated: at s = 40
// the default 0.5 gives 20 px, and 0.7 gives 28 px.
void glyph(QPainter& p, int s, const QString& text, qreal scale = 0.5) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(s * scale));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, s, s), Qt::AlignCenter, text);
}

// m is the margin from each side and h is the half-height of the triangle. At s = 40, m = 12 and h
// = 8.8, so the left arrow's tip is at (12, 20) and its base is at x = 28, from y = 11.2 to y =
// 28.8.
void arrow(QPainter& p, int s, bool left, bool toEnd) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const qreal m = s * 0.3, h = s * 0.22;
    QPainterPath path;
    if (left) {
        path.moveTo(m, s / 2.0);
        path.lineTo(s - m, s / 2.0 - h);
        path.lineTo(s - m, s / 2.0 + h);
    } else {
        path.moveTo(s - m, s / 2.0);
        path.lineTo(m, s / 2.0 - h);
        path.lineTo(m, s / 2.0 + h);
    }
    path.closeSubpath();
    p.drawPath(path);
    if (toEnd) {
        // The end bar lies just beyond the tip: 8.8 to 12 for the left arrow at s = 40, and 28 to
        // 31.2 for the right arrow.
        const qreal x = left ? m - s * 0.08 : s - m;
        p.drawRect(QRectF(x, s / 2.0 - h, s * 0.08, 2 * h));
    }
}

// One or two white sheets with ruled lines: a document, or its copy.
void sheets(QPainter& p, int s, int count) {
    // Draws from the back sheet forward so the front sheet covers it. With count 2, the back sheet
    // (i = 1) sits at (0.36s, 0.2s) and the front sheet (i = 0) at (0.26s, 0.28s), lower and to
    // the left. The three ruled lines are at 1/4.5, 2/4.5 and 3/4.5 of the sheet height, inset
    // 0.06s at each side.
    for (int i = count - 1; i >= 0; --i) {
        const QRectF sheet(s * (0.26 + 0.1 * i), s * (0.2 + 0.08 * (count - 1 - i)), s * 0.38, s * 0.5);
        p.setPen(QPen(QColor(0x40, 0x40, 0x60), 1));
        p.setBrush(Qt::white);
        p.drawRect(sheet);
        p.setPen(QPen(QColor(0x90, 0x90, 0xA8), 1));
        for (int l = 1; l <= 3; ++l)
            p.drawLine(QPointF(sheet.left() + s * 0.06, sheet.top() + l * sheet.height() / 4.5),
                       QPointF(sheet.right() - s * 0.06, sheet.top() + l * sheet.height() / 4.5));
    }
}

// A single open stroke 0.06s wide with round caps and no fill. The two arcs make the clip's lower
// and upper bends between its straight legs.
void paperclip(QPainter& p, int s) {
    p.setPen(QPen(Qt::white, s * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath clip;
    clip.moveTo(s * 0.58, s * 0.36);
    clip.lineTo(s * 0.58, s * 0.7);
    clip.arcTo(QRectF(s * 0.38, s * 0.6, s * 0.2, s * 0.2), 0, -180);
    clip.lineTo(s * 0.38, s * 0.28);
    clip.arcTo(QRectF(s * 0.38, s * 0.18, s * 0.28, s * 0.2), 180, -180);
    clip.lineTo(s * 0.66, s * 0.66);
    p.drawPath(clip);
}

}  // namespace

QPixmap icon(const QString& name, int size) {
    // Filling with transparent first keeps everything outside the drawn shapes see-through. A new
    // QPixmap's content is otherwise undefined.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int s = size;
    // Shared by salva, the four navigation arrows and the fallback for unknown names.
    const QColor blue(0x4A, 0x7E, 0xC8), darkBlue(0x1F, 0x4E, 0x8C);
    // The first matching branch wins. The cancella, mano, diploma, busta, documento and persona
    // branches draw no tile, so their shapes sit straight on the transparent background. mano is a
    // white glyph alone.
    if (name == QLatin1String("nuovo")) { frame(p, s, QColor(0x6C, 0xC0, 0x6C), QColor(0x2E, 0x7D, 0x32)); glyph(p, s, QStringLiteral("+"), 0.7); }
    else if (name == QLatin1String("duplica")) { frame(p, s, QColor(0x9C, 0x8A, 0xD8), QColor(0x5E, 0x4B, 0xA8)); sheets(p, s, 2); }
    else if (name == QLatin1String("salva")) { frame(p, s, blue, darkBlue); p.setBrush(Qt::white); p.setPen(Qt::NoPen); p.drawRect(QRectF(s * 0.28, s * 0.25, s * 0.44, s * 0.5)); p.setBrush(darkBlue); p.drawRect(QRectF(s * 0.36, s * 0.25, s * 0.28, s * 0.16)); }
    else if (name == QLatin1String("trova")) { frame(p, s, QColor(0xF2, 0xB1, 0x3C), QColor(0xC2, 0x7C, 0x0E)); p.setPen(QPen(Qt::white, s * 0.08)); p.setBrush(Qt::NoBrush); p.drawEllipse(QPointF(s * 0.44, s * 0.44), s * 0.17, s * 0.17); p.drawLine(QPointF(s * 0.56, s * 0.56), QPointF(s * 0.74, s * 0.74)); }
    else if (name == QLatin1String("file")) { frame(p, s, QColor(0x8D, 0xA3, 0xB8), QColor(0x4F, 0x63, 0x78)); paperclip(p, s); }
    else if (name == QLatin1String("stampa")) { frame(p, s, QColor(0x90, 0x90, 0x90), QColor(0x50, 0x50, 0x50)); p.setPen(Qt::NoPen); p.setBrush(Qt::white); p.drawRect(QRectF(s * 0.32, s * 0.22, s * 0.36, s * 0.2)); p.drawRoundedRect(QRectF(s * 0.22, s * 0.42, s * 0.56, s * 0.22), 3, 3); p.drawRect(QRectF(s * 0.32, s * 0.6, s * 0.36, s * 0.18)); }
    else if (name == QLatin1String("primo")) { frame(p, s, blue, darkBlue); arrow(p, s, true, true); }
    else if (name == QLatin1String("indietro")) { frame(p, s, blue, darkBlue); arrow(p, s, true, false); }
    else if (name == QLatin1String("avanti")) { frame(p, s, blue, darkBlue); arrow(p, s, false, false); }
    else if (name == QLatin1String("ultimo")) { frame(p, s, blue, darkBlue); arrow(p, s, false, true); }
    else if (name == QLatin1String("esporta")) { frame(p, s, QColor(0x4C, 0xAF, 0x50), QColor(0x1B, 0x5E, 0x20)); glyph(p, s, QStringLiteral("X"), 0.55); }
    else if (name == QLatin1String("riepilogo")) { frame(p, s, QColor(0x26, 0xA6, 0x9A), QColor(0x00, 0x69, 0x5C)); p.setPen(QPen(Qt::white, 1.5)); for (int i = 1; i < 4; ++i) { p.drawLine(QPointF(s * 0.25, s * (0.22 + 0.19 * i)), QPointF(s * 0.75, s * (0.22 + 0.19 * i))); p.drawLine(QPointF(s * (0.12 + 0.19 * i), s * 0.28), QPointF(s * (0.12 + 0.19 * i), s * 0.76)); } }
    else if (name == QLatin1String("numerazione")) { frame(p, s, QColor(0xE5, 0x73, 0x73), QColor(0xB7, 0x1C, 0x1C)); glyph(p, s, QStringLiteral("N"), 0.6); }
    else if (name == QLatin1String("daregistrare")) { frame(p, s, QColor(0xD8, 0x6A, 0x6A), QColor(0x8E, 0x24, 0x24)); p.setPen(Qt::NoPen); p.setBrush(Qt::white); p.drawRect(QRectF(s * 0.22, s * 0.62, s * 0.56, s * 0.12)); p.drawRect(QRectF(s * 0.42, s * 0.3, s * 0.16, s * 0.32)); p.drawEllipse(QPointF(s * 0.5, s * 0.28), s * 0.12, s * 0.1); }
    else if (name == QLatin1String("dacompletare")) { frame(p, s, QColor(0xFF, 0xB7, 0x4D), QColor(0xE6, 0x51, 0x00)); p.setPen(Qt::NoPen); p.setBrush(Qt::white); p.drawRect(QRectF(s * 0.25, s * 0.2, s * 0.4, s * 0.58)); p.setPen(QPen(QColor(0xE6, 0x51, 0x00), s * 0.07)); p.drawLine(QPointF(s * 0.48, s * 0.68), QPointF(s * 0.78, s * 0.3)); }
    else if (name == QLatin1String("guida")) { frame(p, s, QColor(0x42, 0xA5, 0xF5), QColor(0x0D, 0x47, 0xA1)); glyph(p, s, QStringLiteral("?"), 0.65); }
    else if (name == QLatin1String("esci")) { frame(p, s, QColor(0xEF, 0x53, 0x50), QColor(0xB7, 0x1C, 0x1C)); p.setPen(QPen(Qt::white, s * 0.09, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68)); p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68)); }
    else if (name == QLatin1String("cancella")) { p.setPen(QPen(QColor(0xC6, 0x28, 0x28), s * 0.14, Qt::SolidLine, Qt::RoundCap)); p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75)); p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75)); }
    else if (name == QLatin1String("codfisc")) { frame(p, s, QColor(0x66, 0xBB, 0x6A), QColor(0x2E, 0x7D, 0x32)); glyph(p, s, QStringLiteral("\u2713"), 0.7); }
    else if (name == QLatin1String("mano")) { glyph(p, s, QStringLiteral("\u261E"), 0.8); }
    else if (name == QLatin1String("copia")) { frame(p, s, QColor(0xB0, 0xBE, 0xC5), QColor(0x54, 0x6E, 0x7A)); sheets(p, s, 1); }
    else if (name == QLatin1String("diploma")) {
        // A rolled certificate with a red seal: the other-documents window's emblem.
        p.setPen(QPen(QColor(0x8D, 0x6E, 0x63), s * 0.02));
        // A cream sheet with ruled lines, then a red seal near the lower right.
        p.setBrush(QColor(0xFF, 0xF8, 0xE1));
        p.drawRoundedRect(QRectF(s * 0.12, s * 0.22, s * 0.76, s * 0.56), s * 0.04, s * 0.04);
        p.setPen(QPen(QColor(0xA1, 0x88, 0x7F), s * 0.02));
        for (int i = 0; i < 4; ++i) {
            // At i = 0 to 3 the lines fall at 0.34s, 0.42s, 0.50s and 0.58s. The last line stops
            // at 0.5s to look like a shorter closing line.
            const qreal y = s * (0.34 + 0.08 * i);
            p.drawLine(QPointF(s * 0.22, y), QPointF(s * (i == 3 ? 0.5 : 0.78), y));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.drawEllipse(QPointF(s * 0.68, s * 0.66), s * 0.08, s * 0.08);
    }
    else if (name == QLatin1String("busta")) {
        // An envelope: the mail register's emblem.
        p.setPen(QPen(QColor(0x1F, 0x4E, 0x8C), s * 0.04));
        p.setBrush(QColor(0xFF, 0xFD, 0xF0));
        p.drawRect(QRectF(s * 0.1, s * 0.24, s * 0.8, s * 0.52));
        // The polyline runs from both top corners down to (0.5s, 0.54s) to form the flap. An open
        // polyline takes the pen only, not the fill.
        p.drawPolyline(
            QPolygonF({QPointF(s * 0.1, s * 0.24), QPointF(s * 0.5, s * 0.54), QPointF(s * 0.9, s * 0.24)}));
    }
    else if (name == QLatin1String("documento")) {
        // A page with a folded corner and lines of text.
        p.setPen(QPen(QColor(0x54, 0x6E, 0x7A), s * 0.04));
        p.setBrush(Qt::white);
        // The five points cut the top-right corner diagonally, from (0.6s, 0.1s) to (0.78s,
        // 0.28s), which gives the folded corner.
        p.drawPolygon(QPolygonF({QPointF(s * 0.22, s * 0.1), QPointF(s * 0.6, s * 0.1), QPointF(s * 0.78, s * 0.28),
                                 QPointF(s * 0.78, s * 0.9), QPointF(s * 0.22, s * 0.9)}));
        for (int i = 0; i < 4; ++i) {
            // Four text lines at 0.40s, 0.52s, 0.64s and 0.76s.
            const qreal y = s * (0.4 + 0.12 * i);
            p.drawLine(QPointF(s * 0.32, y), QPointF(s * 0.68, y));
        }
    }
    else if (name == QLatin1String("persona")) {
        // Head and shoulders: sender and addressee.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF, 0xFF, 0xFF));
        p.drawEllipse(QPointF(s * 0.5, s * 0.34), s * 0.18, s * 0.18);
        // drawChord takes its angles in sixteenths of a degree, so 180 * 16 draws the upper half
        // of the ellipse. That half spans 0.56s to 0.91s, with its flat edge at the ellipse's
        // centre line.
        p.drawChord(QRectF(s * 0.16, s * 0.56, s * 0.68, s * 0.7), 0, 180 * 16);
    }
    else { frame(p, s, blue, darkBlue); glyph(p, s, name.left(1).toUpper()); }
    return pm;
}

}  // namespace toolicons
