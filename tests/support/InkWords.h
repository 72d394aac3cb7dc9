#pragma once
// Reading the words off a picture as a user does, without the program's own
// drawing: the marks of ink (pixels that `ink` accepts) that touch one another
// make one glyph, and glyphs further apart than a blank's share of the tallest
// glyph start a new word. A capital is one glyph; "i", "j", ":" and the
// accented letters are two (the dot or the accent is a glyph of its own).
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace inkwords {

// Whether the pixel at x, y of a picture is ink; `Ink` judges its colour alone.
using PixelInk = std::function<bool(const QImage&, int, int)>;
using Ink = std::function<bool(const QColor&)>;

// The grey of a pixel, and white where it is not opaque or off the picture.
inline int greyAt(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return 255;
    const QColor c = image.pixelColor(x, y);
    return c.alpha() > 200 ? qGray(c.rgb()) : 255;
}

// Dark words on a light ground: a pixel darker than the cut-off, save one
// clearly lighter than the pixels on its left and on its right, which is the
// faint seam where two letters nearly touch (the bars of "ft" in a bold face).
// The cut-off stands in the middle of those at which the program's pictures
// read right: below it thin joins break ("r", "n" in the bold italic
// wordmark), above it letters run into the logo beside them.
inline bool dark(const QImage& image, int x, int y) {
    constexpr int cutOff = 134, seam = 32;
    const int grey = greyAt(image, x, y);
    return grey < cutOff && !(grey > greyAt(image, x - 1, y) + seam && grey > greyAt(image, x + 1, y) + seam);
}
// White words on a coloured ground.
inline bool white(const QColor& c) {
    return c.alpha() == 255 && c.red() > 230 && c.green() > 230 && c.blue() > 230;
}

// The glyphs of `image`, left to right by their left edge: each the box
// around 8-connected ink pixels, leaving out specks of fewer than `minPixels`.
inline QList<QRect> glyphs(const QImage& image, const PixelInk& ink, int minPixels = 3) {
    const int w = image.width(), h = image.height();
    QList<char> seen(w * h, 0);
    QList<QRect> out;
    QList<QPoint> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (seen[y * w + x] || !ink(image, x, y)) continue;
            QRect box(x, y, 1, 1);
            int pixels = 0;
            stack = {QPoint(x, y)};
            seen[y * w + x] = 1;
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                ++pixels;
                box |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x() + dx, ny = p.y() + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[ny * w + nx]) continue;
                        if (!ink(image, nx, ny)) continue;
                        seen[ny * w + nx] = 1;
                        stack << QPoint(nx, ny);
                    }
            }
            if (pixels >= minPixels) out << box;
        }
    std::sort(out.begin(), out.end(), [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    return out;
}

inline QList<QRect> glyphs(const QImage& image, const Ink& ink, int minPixels = 3) {
    return glyphs(image, PixelInk([&](const QImage& im, int x, int y) { return ink(im.pixelColor(x, y)); }), minPixels);
}

// The glyphs that can be letters: neither touching the picture's edge (the
// ground around a rounded end or a badge, which may hold the words) nor more
// than twice as tall as the common glyph (an icon beside the words), and
// standing on the line of the words (where a speck of an icon beside them
// does not).
inline QList<QRect> letters(const QList<QRect>& glyphs, const QSize& picture) {
    QList<int> heights;
    for (const QRect& g : glyphs) heights << g.height();
    std::sort(heights.begin(), heights.end());
    const int common = heights.isEmpty() ? 0 : heights.at(heights.size() / 2);
    QList<QRect> sized, icons;
    for (const QRect& g : glyphs) {
        const bool inside =
            g.left() > 0 && g.top() > 0 && g.right() < picture.width() - 1 && g.bottom() < picture.height() - 1;
        if (!inside) continue;
        if (g.height() > 2 * common)
            icons << g;
        else
            sized << g;
    }
    // A piece inside an icon's box is a piece of the icon; a speck far smaller
    // than a dot on an i is a crumb of an icon's outline.
    sized.removeIf([&](const QRect& g) {
        return g.width() * g.height() * 25 < common * common ||
               std::any_of(icons.begin(), icons.end(), [&](const QRect& i) { return i.contains(g); });
    });
    // The line: from the highest to the lowest row of the glyphs that cross
    // the middle row of the glyphs of the common height.
    QList<int> middles;
    for (const QRect& g : sized)
        if (g.height() == common) middles << g.center().y();
    std::sort(middles.begin(), middles.end());
    if (middles.isEmpty()) return sized;
    const int middle = middles.at(middles.size() / 2);
    int top = middle, bottom = middle;
    for (const QRect& g : sized)
        if (g.top() <= middle && g.bottom() >= middle) {
            top = std::min(top, g.top());
            bottom = std::max(bottom, g.bottom());
        }
    const auto onLine = [&](const QRect& g) { return g.top() <= bottom && g.bottom() >= top; };
    QList<QRect> out;
    for (const QRect& g : sized)
        if (onLine(g)) out << g;
    return out;
}

// The glyphs grouped into words: a gap wider than `blankShare` of the tallest
// glyph's height between a glyph and all the glyphs before it starts a word.
inline QList<QList<QRect>> words(const QList<QRect>& glyphs, double blankShare = 0.5) {
    int tallest = 0;
    for (const QRect& g : glyphs) tallest = std::max(tallest, g.height());
    QList<QList<QRect>> out;
    int right = -1000000;
    for (const QRect& g : glyphs) {
        if (out.isEmpty() || g.left() - right > tallest * blankShare) out.append(QList<QRect>());
        out.last() << g;
        right = std::max(right, g.right());
    }
    return out;
}

// How many glyphs a text written by hand shows, word by word.
inline QList<int> expectedGlyphs(const QString& text) {
    static const QString twoMarks = QStringLiteral("ij:;!?\"\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9");
    QList<int> out;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        int n = 0;
        for (const QChar c : word) n += twoMarks.contains(c) ? 2 : 1;
        out << n;
    }
    return out;
}

inline QList<int> glyphsPerWord(const QList<QList<QRect>>& words) {
    QList<int> out;
    for (const auto& w : words) out << w.size();
    return out;
}

}  // namespace inkwords
