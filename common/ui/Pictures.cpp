/*
 * Paints the program's pictures with QPainter onto transparent pixmaps whose size the caller
 * chooses. Each public function opens its own painter with smoothing on and returns the finished
 * pixmap. The anonymous helpers share text fitting (fitted, centredText) and the round badge frame
 * that the small icons use. Composite pictures call simpler ones: logotype joins productLogo and
 * wordmark, webStrip embeds globeIcon, and credits draws logotype and the three app pictures.
 */
#include "common/ui/Pictures.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace pictures {
namespace {

QPixmap blank(const QSize& size) {
    QPixmap pm(size);
    // A new QPixmap holds undefined pixels, so it is cleared to transparent. Corners left
    // unpainted then stay see-through.
    pm.fill(Qt::transparent);
    return pm;
}

void smooth(QPainter& p) {
    // Render hints belong to the painter, not the pixmap, so every function calls this on its own
    // painter.
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The largest pixel size, up to `maxPixels`, at which `text` fits `box` on one line.
QFont fitted(QFont f, const QString& text, const QSizeF& box, int maxPixels) {
    // Steps down one pixel at a time from maxPixels and returns the first size whose one-line
    // advance and line height both fit. If nothing from 7 up fits, or maxPixels is 6 or less, 6 is
    // returned even if the text overflows.
    for (int px = maxPixels; px > 6; --px) {
        f.setPixelSize(px);
        const QFontMetricsF fm(f);
        if (fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height()) return f;
    }
    f.setPixelSize(6);
    return f;
}

QFont sans(bool bold = false) {
    QFont f(QStringLiteral("Verdana"));
    f.setBold(bold);
    return f;
}

// A round badge with a symbol drawn by `symbol` in white.
template <typename Fn>
QPixmap badge(int side, const QColor& color, Fn symbol) {
    // The circle is inset 1 pixel so that its 1.2-wide outline stays inside. The light sits up and
    // to the left of centre, and a translucent white ellipse forms the shine before the symbol is
    // drawn over both. For side 32: circle 30×30 at 1, light 4.8 left and 6.4 above centre with
    // radius 22.4, shine 19.2×11.2 at (6.4, 2.56).
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    smooth(p);
    const QRectF r(1, 1, side - 2, side - 2);
    QRadialGradient g(r.center() - QPointF(side * 0.15, side * 0.2), side * 0.7);
    g.setColorAt(0, color.lighter(150));
    g.setColorAt(1, color.darker(115));
    p.setPen(QPen(color.darker(140), 1.2));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(QRectF(side * 0.2, side * 0.08, side * 0.6, side * 0.35));
    symbol(p, r);
    return pm;
}

void centredText(QPainter& p, const QRectF& r, const QString& text, QFont f, const QColor& color, qreal share,
                 int maxPixels = 0) {
    // The text may take only `share` of the box in each direction. With no maxPixels, the box
    // height is the starting size. Example: a 30×30 box with share 0.7 must fit 21×21, trying 30
    // pixels first.
    f = fitted(f, text, r.size() * share, maxPixels > 0 ? maxPixels : int(r.height()));
    p.setFont(f);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, text);
}

}  // namespace

QPixmap productLogo(int side) {
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    smooth(p);
    const qreal s = side;
    // Two sheets behind, the front sheet with the initial.
    for (int i = 2; i >= 1; --i) {
        p.save();
        p.translate(s / 2, s / 2);
        p.rotate(-8.0 * i);
        p.setPen(QPen(QColor(120, 140, 170), 1));
        p.setBrush(QColor(235 - 15 * i, 242 - 10 * i, 250));
        p.drawRoundedRect(QRectF(-s * 0.32, -s * 0.42, s * 0.64, s * 0.8), s * 0.05, s * 0.05);
        p.restore();
    }
    QLinearGradient g(0, s * 0.1, 0, s * 0.9);
    g.setColorAt(0, kBrandBlue.lighter(130));
    g.setColorAt(1, kBrandBlue.darker(130));
    // The front sheet is not rotated and covers most of the two behind it, which show only at
    // their tilted edges.
    const QRectF front(s * 0.2, s * 0.08, s * 0.62, s * 0.82);
    p.setPen(QPen(kBrandBlue.darker(160), 1));
    p.setBrush(g);
    p.drawRoundedRect(front, s * 0.06, s * 0.06);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    centredText(p, front, QStringLiteral("T"), f, Qt::white, 0.8);
    return pm;
}

QPixmap wordmark(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF box(0, 0, size.width(), size.height());
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setBold(true);
    f.setItalic(true);
    // The word may take 95% of the box and at most 90% of its height.
    f = fitted(f, QStringLiteral("Tessarin"), box.size() * 0.95, int(size.height() * 0.9));
    QPainterPath path;
    const QFontMetricsF fm(f);
    // Centres the glyphs vertically. Example: height 40, ascent 30 and descent 8 give baseline 31,
    // leaving 1 pixel above the ascent and 1 below the descent.
    const qreal baseline = (box.height() + fm.ascent() - fm.descent()) / 2;
    // A path lets the gradient brush fill the letters while the pale pen outlines them; drawText
    // uses only the pen.
    path.addText(2, baseline, f, QStringLiteral("Tessarin"));
    QLinearGradient g(0, box.top(), 0, box.bottom());
    g.setColorAt(0, QColor(0x1E, 0x4F, 0x8C));
    g.setColorAt(1, QColor(0x0B, 0x2A, 0x55));
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    p.setBrush(g);
    p.drawPath(path);
    return pm;
}

QPixmap logotype(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    // The square mark takes the full height, and the wordmark gets the width that remains after an
    // 8-pixel gap. Example: 300×60 gives a 60-pixel mark and a 232×60 wordmark at x 68.
    const int mark = size.height();
    p.drawPixmap(0, 0, productLogo(mark));
    p.drawPixmap(mark + 8, 0, wordmark(QSize(size.width() - mark - 8, size.height())));
    return pm;
}

QPixmap subtitle(const QString& text, const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    // The band fades to transparent at both ends and is flat between 15% and 85% of the width.
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(255, 255, 255, 0));
    g.setColorAt(0.15, QColor(0xE8, 0xF0, 0xFA));
    g.setColorAt(0.85, QColor(0xE8, 0xF0, 0xFA));
    g.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, g);
    QFont f = sans();
    f.setItalic(true);
    // The text may take 92% of the width and 80% of the height, and is never larger than 16
    // pixels.
    f = fitted(f, text, QSizeF(size.width() * 0.92, size.height() * 0.8), 16);
    p.setFont(f);
    p.setPen(QColor(0x2B, 0x4A, 0x70));
    p.drawText(r, Qt::AlignCenter, text);
    return pm;
}

QPixmap mailApp(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    const QRectF env(w * 0.08, h * 0.2, w * 0.84, h * 0.62);
    // Shadow, body, flap lines.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is the same rounded shape moved 4 right and 5 down, drawn before the body so the
    // body covers all but its offset edge.
    p.drawRoundedRect(env.translated(4, 5), 6, 6);
    QLinearGradient body(0, env.top(), 0, env.bottom());
    body.setColorAt(0, QColor(0xFF, 0xFD, 0xF4));
    body.setColorAt(1, QColor(0xEC, 0xE3, 0xC8));
    p.setPen(QPen(QColor(0x9A, 0x86, 0x5A), 1.5));
    p.setBrush(body);
    p.drawRoundedRect(env, 6, 6);
    QPainterPath flap;
    flap.moveTo(env.topLeft() + QPointF(3, 3));
    // The flap's point reaches 58% of the way down the envelope. Starting 3 pixels inside keeps
    // its ends within the rounded border.
    flap.lineTo(env.center().x(), env.top() + env.height() * 0.58);
    flap.lineTo(env.topRight() + QPointF(-3, 3));
    p.setBrush(QColor(0xF6, 0xEE, 0xD6));
    p.drawPath(flap);
    // Two fold lines run from the lower corners to just below the centre, at 40% and 60% of the
    // width.
    p.drawLine(env.bottomLeft() + QPointF(4, -4), QPointF(env.left() + env.width() * 0.4, env.center().y() + 4));
    p.drawLine(env.bottomRight() + QPointF(-4, -4), QPointF(env.left() + env.width() * 0.6, env.center().y() + 4));
    // Stamp in the upper right corner.
    const QRectF stamp(env.right() - env.width() * 0.22, env.top() + env.height() * 0.08, env.width() * 0.15,
                       env.height() * 0.28);
    // The stamp has a dotted white frame and a white ring inset 25% on each side.
    p.setPen(QPen(Qt::white, 2, Qt::DotLine));
    p.setBrush(QColor(0xC0, 0x39, 0x2B));
    p.drawRect(stamp);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(stamp.adjusted(stamp.width() * 0.25, stamp.height() * 0.25, -stamp.width() * 0.25,
                                 -stamp.height() * 0.25));
    // Address lines.
    p.setPen(QPen(QColor(0x5A, 0x6B, 0x80), 2));
    for (int i = 0; i < 3; ++i) {
        // Three lines at 70%, 79% and 88% of the envelope height, each ending 6% of its width
        // earlier than the one above: right ends at 42%, 36% and 30%.
        const qreal y = env.top() + env.height() * (0.7 + 0.09 * i);
        p.drawLine(QPointF(env.left() + env.width() * 0.12, y), QPointF(env.left() + env.width() * (0.42 - 0.06 * i), y));
    }
    return pm;
}

QPixmap deedsApp(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    // The sheet is drawn first, so the rolls drawn after it lie over its top and bottom edges.
    const QRectF sheet(w * 0.22, h * 0.14, w * 0.56, h * 0.7);
    QLinearGradient paper(sheet.left(), 0, sheet.right(), 0);
    paper.setColorAt(0, QColor(0xF3, 0xE3, 0xB8));
    paper.setColorAt(0.5, QColor(0xFC, 0xF4, 0xDC));
    paper.setColorAt(1, QColor(0xEE, 0xDB, 0xA8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRect(sheet.translated(4, 5));
    p.setPen(QPen(QColor(0x8C, 0x6E, 0x3A), 1.5));
    p.setBrush(paper);
    p.drawRect(sheet);
    // The two rolls.
    const qreal rollH = h * 0.1;
    // Each roll is centred on the sheet's top or bottom edge, half over it, and reaches 4% of the
    // picture width beyond each side. The radius of half its height rounds the ends fully.
    for (qreal y : {sheet.top() - rollH / 2, sheet.bottom() - rollH / 2}) {
        const QRectF roll(sheet.left() - w * 0.04, y, sheet.width() + w * 0.08, rollH);
        QLinearGradient g(0, roll.top(), 0, roll.bottom());
        g.setColorAt(0, QColor(0xE8, 0xD0, 0x98));
        g.setColorAt(0.5, QColor(0xFF, 0xF4, 0xD6));
        g.setColorAt(1, QColor(0xC9, 0xA8, 0x66));
        p.setBrush(g);
        p.drawRoundedRect(roll, rollH / 2, rollH / 2);
    }
    // Text lines.
    p.setPen(QPen(QColor(0x6B, 0x55, 0x30), 1.6));
    for (int i = 0; i < 6; ++i) {
        const qreal y = sheet.top() + sheet.height() * (0.16 + 0.1 * i);
        // Lines start 16% down and step 10%, so the sixth is at 66%. That last line stops at 55%
        // of the sheet width instead of 88%, ending the paragraph short.
        const qreal right = sheet.right() - sheet.width() * (i == 5 ? 0.45 : 0.12);
        p.drawLine(QPointF(sheet.left() + sheet.width() * 0.12, y), QPointF(right, y));
    }
    // Ribbons and the wax seal.
    const QPointF seal(sheet.right() - sheet.width() * 0.18, sheet.bottom() - sheet.height() * 0.14);
    // The seal radius is 11% of the smaller side, so the seal stays round in a non-square picture.
    const qreal r = qMin(w, h) * 0.11;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9E, 0x1B, 0x1B));
    // The ribbon triangles hang down and outwards from the seal centre. They are drawn before the
    // wax so the seal hides their tips.
    QPolygonF left({seal, seal + QPointF(-r * 0.9, r * 1.9), seal + QPointF(-r * 0.3, r * 1.6)});
    QPolygonF right({seal, seal + QPointF(r * 0.9, r * 1.9), seal + QPointF(r * 0.3, r * 1.6)});
    p.drawPolygon(left);
    p.drawPolygon(right);
    QRadialGradient wax(seal - QPointF(r * 0.3, r * 0.3), r * 1.3);
    wax.setColorAt(0, QColor(0xE0, 0x40, 0x40));
    wax.setColorAt(1, QColor(0x8B, 0x10, 0x10));
    p.setBrush(wax);
    p.drawEllipse(seal, r, r);
    p.setPen(QPen(QColor(0xFF, 0xC0, 0xC0, 160), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(seal, r * 0.65, r * 0.65);
    return pm;
}

QPixmap otherDocsApp(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    const QRectF back(w * 0.1, h * 0.2, w * 0.8, h * 0.62);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(back.translated(4, 5), 6, 6);
    // Back of the folder with its tab.
    QPainterPath tab;
    // The outline starts 6 pixels below the top on the left side and rises 6% of the height for
    // the tab. It runs 28% of the width, slopes back down to the body top at 34%, then goes round
    // the body.
    tab.moveTo(back.left(), back.top() + 6);
    tab.lineTo(back.left(), back.top() - h * 0.06);
    tab.lineTo(back.left() + w * 0.28, back.top() - h * 0.06);
    tab.lineTo(back.left() + w * 0.34, back.top());
    tab.lineTo(back.right(), back.top());
    tab.lineTo(back.right(), back.bottom());
    tab.lineTo(back.left(), back.bottom());
    tab.closeSubpath();
    p.setPen(QPen(QColor(0xA6, 0x70, 0x10), 1.5));
    p.setBrush(QColor(0xE8, 0xA8, 0x30));
    p.drawPath(tab);
    // Papers sticking out.
    for (int i = 0; i < 3; ++i) {
        // Each sheet steps 5% of the width right and 3% of the height down: i = 0 rises 2% above
        // the folder top, i = 1 starts 1% below it and i = 2 starts 4% below. They sit between the
        // back and the front flap, which hides their lower parts.
        const QRectF sheet(back.left() + w * (0.08 + 0.05 * i), back.top() - h * (0.02 - 0.03 * i),
                           back.width() * 0.72, back.height() * 0.7);
        p.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
        p.setBrush(i == 1 ? QColor(0xF4, 0xF8, 0xFF) : Qt::white);
        p.drawRect(sheet);
        p.setPen(QPen(QColor(0xB0, 0xB8, 0xC8), 1.2));
        for (int k = 1; k < 4; ++k)
            p.drawLine(QPointF(sheet.left() + 8, sheet.top() + k * 9), QPointF(sheet.right() - 8, sheet.top() + k * 9));
    }
    // Front flap.
    QPainterPath front;
    // The flap starts 30% down and narrows by 3% of the width on each side at the bottom.
    front.moveTo(back.left(), back.top() + back.height() * 0.3);
    front.lineTo(back.right(), back.top() + back.height() * 0.3);
    front.lineTo(back.right() - w * 0.03, back.bottom());
    front.lineTo(back.left() + w * 0.03, back.bottom());
    front.closeSubpath();
    QLinearGradient g(0, back.top(), 0, back.bottom());
    g.setColorAt(0, QColor(0xFF, 0xD0, 0x60));
    g.setColorAt(1, QColor(0xF0, 0xA8, 0x28));
    p.setPen(QPen(QColor(0xA6, 0x70, 0x10), 1.5));
    p.setBrush(g);
    p.drawPath(front);
    return pm;
}

QPixmap nameButton(const QString& name, const QColor& color, const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    // A radius of half the height gives the button round ends.
    const qreal radius = r.height() / 2;
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, color.lighter(140));
    g.setColorAt(0.5, color);
    g.setColorAt(1, color.darker(130));
    p.setPen(QPen(color.darker(150), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 55));
    // The translucent shine covers the upper 45% of the button, inset 4 pixels at the sides.
    p.drawRoundedRect(QRectF(r.left() + 4, r.top() + 2, r.width() - 8, r.height() * 0.45), radius / 2, radius / 2);
    // One size for every name button, whatever the length of the name.
    centredText(p, r, name, sans(true), Qt::white, 0.8, int(r.height() * 0.42));
    return pm;
}

QPixmap description(const QString& text, const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF r(4, 2, size.width() - 8, size.height() - 4);
    QFont f = sans();
    // The largest size at which the whole text fits the picture.
    for (int px = 15; px >= 8; --px) {
        f.setPixelSize(px);
        const QRectF need = QFontMetricsF(f).boundingRect(r, Qt::TextWordWrap | Qt::AlignHCenter, text);
        if (need.height() <= r.height()) break;
    }
    p.setFont(f);
    p.setPen(QColor(0x33, 0x3D, 0x4A));
    p.drawText(r, Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop, text);
    return pm;
}

QPixmap infoIcon(int side) {
    return badge(side, QColor(0x2A, 0x6E, 0xC8), [](QPainter& p, const QRectF& r) {
        QFont f(QStringLiteral("DejaVu Serif"));
        f.setBold(true);
        // The letter may take 70% of the badge in each direction.
        centredText(p, r, QStringLiteral("i"), f, Qt::white, 0.7);
    });
}

QPixmap helpIcon(int side) {
    return badge(side, QColor(0x2E, 0x9E, 0x4F), [](QPainter& p, const QRectF& r) {
        centredText(p, r, QStringLiteral("?"), sans(true), Qt::white, 0.7);
    });
}

QPixmap creditsIcon(int side) {
    return badge(side, QColor(0x7A, 0x55, 0xB8), [](QPainter& p, const QRectF& r) {
        centredText(p, r, QStringLiteral("\u00a9"), sans(true), Qt::white, 0.75);
    });
}

QPixmap exitIcon(int side) {
    return badge(side, QColor(0xC8, 0x32, 0x2A), [](QPainter& p, const QRectF& r) {
        // The ring is inset 27% on each side. Its pen is 8% of the badge width but never under 2
        // pixels, so small icons keep a visible stroke.
        const QRectF ring = r.adjusted(r.width() * 0.27, r.height() * 0.27, -r.width() * 0.27, -r.height() * 0.27);
        p.setPen(QPen(Qt::white, qMax(2.0, r.width() * 0.08), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // drawArc takes angles in sixteenths of a degree: this starts at 120 degrees and sweeps
        // 300 degrees clockwise.
        p.drawArc(ring, 120 * 16, -300 * 16);
        // The bar starts 5% of the badge height above the ring and ends at its centre.
        p.drawLine(QPointF(ring.center().x(), ring.top() - r.height() * 0.05), QPointF(ring.center().x(), ring.center().y()));
    });
}

QPixmap globeIcon(int side) {
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    smooth(p);
    const QRectF r(1.5, 1.5, side - 3, side - 3);
    QRadialGradient g(r.center() - QPointF(side * 0.15, side * 0.15), side * 0.7);
    g.setColorAt(0, QColor(0x9A, 0xD0, 0xF5));
    g.setColorAt(1, QColor(0x1F, 0x6F, 0xB5));
    p.setPen(QPen(QColor(0x15, 0x4A, 0x7A), 1.2));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    p.setBrush(Qt::NoBrush);
    // One meridian ellipse inset 30% at the sides, plus the axis lines and two parallels at 28%
    // from the top and the bottom.
    p.drawEllipse(r.adjusted(r.width() * 0.3, 0, -r.width() * 0.3, 0));
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.28),
               QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.28));
    p.drawLine(QPointF(r.left() + r.width() * 0.1, r.bottom() - r.height() * 0.28),
               QPointF(r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.28));
    return pm;
}

QPixmap webStrip(const QString& address, const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0, QColor(0xF2, 0xF7, 0xFD));
    g.setColorAt(1, QColor(0xD5, 0xE5, 0xF6));
    p.setPen(QPen(kBrandBlue, 1.2));
    p.setBrush(g);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    // The globe is the strip height less 8 pixels, placed half a height in from the left so it
    // clears the round end. For 300×40: r is 298×38, the globe is 30 pixels at (20, 5), and the
    // text box is x 58, 222 wide.
    const int globe = int(r.height() - 8);
    p.drawPixmap(int(r.left() + r.height() / 2), int(r.top() + 4), globeIcon(globe));
    const QRectF textBox(r.left() + r.height() / 2 + globe + 8, r.top(), r.width() - globe - r.height() - 8,
                         r.height());
    QFont f = fitted(sans(true), address, textBox.size() * 0.9, 18);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x3F, 0x6B));
    p.drawText(textBox, Qt::AlignVCenter | Qt::AlignHCenter, address);
    return pm;
}

QPixmap padlock(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    const QRectF body(w * 0.14, h * 0.44, w * 0.72, h * 0.5);
    const QRectF shackle(w * 0.27, h * 0.08, w * 0.46, h * 0.66);
    // Flat caps make the legs end exactly at the body top. The pen is 10% of the width thick, so
    // the shackle scales with the picture.
    p.setPen(QPen(QColor(0x80, 0x86, 0x90), w * 0.1, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // Only the upper half of the shackle ellipse is drawn; the straight legs continue from its
    // middle height down to the body.
    p.drawArc(shackle, 0, 180 * 16);
    p.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), body.top()));
    p.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), body.top()));
    QLinearGradient g(0, body.top(), 0, body.bottom());
    g.setColorAt(0, QColor(0xFF, 0xD8, 0x4A));
    g.setColorAt(1, QColor(0xC8, 0x92, 0x10));
    p.setPen(QPen(QColor(0x8A, 0x62, 0x08), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(body, w * 0.08, w * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x34, 0x08));
    // The keyhole is a dot 42% down the body with a slot 6% of the width wide below it.
    const QPointF hole(body.center().x(), body.top() + body.height() * 0.42);
    p.drawEllipse(hole, w * 0.07, w * 0.07);
    p.drawRect(QRectF(hole.x() - w * 0.03, hole.y(), w * 0.06, body.height() * 0.3));
    return pm;
}

QPixmap key(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    // Turns the drawing 35 degrees anticlockwise about the picture centre, so the key is drawn
    // upright and appears tilted.
    p.translate(w / 2, h / 2);
    p.rotate(-35);
    p.translate(-w / 2, -h / 2);
    const qreal r = qMin(w, h) * 0.2;
    const QPointF head(w * 0.28, h * 0.5);
    QRadialGradient g(head - QPointF(r * 0.3, r * 0.3), r * 1.5);
    g.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
    g.setColorAt(1, QColor(0xC0, 0x88, 0x10));
    p.setPen(QPen(QColor(0x8A, 0x62, 0x08), 1.2));
    p.setBrush(g);
    QPainterPath shape;
    shape.addEllipse(head, r, r);
    // The shaft and two teeth overlap the head. simplified() merges them into one outline so the
    // pen draws no inner seams.
    shape.addRect(QRectF(head.x() + r * 0.8, head.y() - r * 0.3, w * 0.5, r * 0.6));
    shape.addRect(QRectF(w * 0.72, head.y() + r * 0.25, r * 0.35, r * 0.55));
    shape.addRect(QRectF(w * 0.6, head.y() + r * 0.25, r * 0.35, r * 0.4));
    p.drawPath(shape.simplified());
    p.setBrush(QColor(255, 255, 255));
    // The white hole is drawn after the merged shape so it is not lost in the union.
    p.drawEllipse(head, r * 0.38, r * 0.38);
    return pm;
}

QPixmap heading(const QPixmap& icon, const QString& text, const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    // The icon is no taller than the heading and is centred vertically. The text starts 12 pixels
    // after it, may take 95% of the remaining box, and is at most 24 pixels.
    const int side = qMin(size.height(), icon.height());
    p.drawPixmap(QRect(0, (size.height() - side) / 2, side, side), icon);
    const QRectF box(side + 12, 0, size.width() - side - 12, size.height());
    QFont f = fitted(sans(true), text, box.size() * 0.95, 24);
    p.setFont(f);
    p.setPen(QColor(0x1B, 0x3F, 0x6B));
    p.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, text);
    return pm;
}

QPixmap pdfIcon(int side) {
    QPixmap pm = blank(QSize(side, side));
    QPainter p(&pm);
    smooth(p);
    const qreal s = side;
    // The folded corner is 25% of the side. The page outline cuts that corner off, and the grey
    // triangle fills it.
    const qreal fold = s * 0.25;
    QPainterPath page;
    page.moveTo(s * 0.15, s * 0.04);
    page.lineTo(s * 0.85 - fold, s * 0.04);
    page.lineTo(s * 0.85, s * 0.04 + fold);
    page.lineTo(s * 0.85, s * 0.96);
    page.lineTo(s * 0.15, s * 0.96);
    page.closeSubpath();
    p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(0xDD, 0xDD, 0xDD));
    p.drawPolygon(QPolygonF({QPointF(s * 0.85 - fold, s * 0.04), QPointF(s * 0.85 - fold, s * 0.04 + fold),
                             QPointF(s * 0.85, s * 0.04 + fold)}));
    // The red band starts at 5%, left of the page edge at 15%, so it sticks out beyond the sheet.
    const QRectF band(s * 0.05, s * 0.52, s * 0.7, s * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xD0, 0x1F, 0x1F));
    p.drawRoundedRect(band, 2, 2);
    centredText(p, band, QStringLiteral("PDF"), sans(true), Qt::white, 0.85);
    return pm;
}

QPixmap envelopeIcon(const QSize& size) {
    QPixmap pm = blank(size);
    QPainter p(&pm);
    smooth(p);
    const QRectF r(1.5, 1.5, size.width() - 3, size.height() - 3);
    p.setPen(QPen(QColor(0x1F, 0x4F, 0x8A), 1.5));
    p.setBrush(QColor(0xF4, 0xF8, 0xFE));
    p.drawRoundedRect(r, 3, 3);
    // Both flap lines meet at 60% of the envelope height, starting 2 pixels inside the corners.
    p.drawLine(r.topLeft() + QPointF(2, 2), QPointF(r.center().x(), r.top() + r.height() * 0.6));
    p.drawLine(r.topRight() + QPointF(-2, 2), QPointF(r.center().x(), r.top() + r.height() * 0.6));
    return pm;
}

QPixmap clearIcon(int side) {
    return badge(side, QColor(0xC8, 0x32, 0x2A), [](QPainter& p, const QRectF& r) {
        // The cross is inset 30% on each side. Its pen is 12% of the width but at least 1.5
        // pixels.
        const QRectF x = r.adjusted(r.width() * 0.3, r.height() * 0.3, -r.width() * 0.3, -r.height() * 0.3);
        p.setPen(QPen(Qt::white, qMax(1.5, r.width() * 0.12), Qt::SolidLine, Qt::RoundCap));
        p.drawLine(x.topLeft(), x.bottomRight());
        p.drawLine(x.topRight(), x.bottomLeft());
    });
}

QPixmap credits(const QSize& size) {
    QPixmap pm(size);
    // Unlike the other pictures, this one is opaque: it is filled white first, and the gradient
    // fades to white at 75% of the height.
    pm.fill(Qt::white);
    QPainter p(&pm);
    smooth(p);
    const qreal w = size.width(), h = size.height();
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(0xDD, 0xEA, 0xF8));
    g.setColorAt(0.75, Qt::white);
    p.fillRect(pm.rect(), g);
    p.setPen(QPen(kBrandBlue, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    // The logotype is 60% of the width and 22% of the height, centred horizontally and placed 7%
    // from the top.
    const QPixmap logo = logotype(QSize(int(w * 0.6), int(h * 0.22)));
    p.drawPixmap(int((w - logo.width()) / 2), int(h * 0.07), logo);
    QFont f = sans();
    f.setPixelSize(int(h * 0.045));
    f.setItalic(true);
    p.setFont(f);
    p.setPen(QColor(0x2B, 0x4A, 0x70));
    p.drawText(QRectF(0, h * 0.33, w, h * 0.08), Qt::AlignCenter,
               QStringLiteral("Registri e archivi documentali per uffici, studi e famiglie"));
    // The three apps, each with its picture and name.
    const QString names[] = {QStringLiteral("CORVAMO"), QStringLiteral("RERE Z ADIRIRIDU"),
                             QStringLiteral("DIROR OZIZIZEVE")};
    const QSize app(int(w * 0.18), int(h * 0.22));
    const QPixmap pics[] = {mailApp(app), deedsApp(app), otherDocsApp(app)};
    QFont nameFont = sans(true);
    nameFont.setPixelSize(int(h * 0.035));
    p.setFont(nameFont);
    for (int i = 0; i < 3; ++i) {
        // Centres each app picture in its third of the width: for w = 600, cx is 100, 300 and 500.
        // Each name goes in a box one third wide below the picture, at 67% of the height.
        const qreal cx = w * (1 + 2 * i) / 6.0;
        p.drawPixmap(int(cx - app.width() / 2.0), int(h * 0.44), pics[i]);
        p.setPen(QColor(0x1B, 0x3F, 0x6B));
        p.drawText(QRectF(cx - w / 6.0, h * 0.67, w / 3.0, h * 0.06), Qt::AlignCenter, names[i]);
    }
    return pm;
}

}  // namespace pictures
