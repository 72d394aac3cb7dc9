#pragma once
// Which capital letter a glyph of a picture is, read by its shape: the
// glyph's ink and each capital "A" to "Z", drawn here in a plain bold face
// (Liberation Sans) and stretched to the glyph's box, are laid on a grid of
// cells; the letter whose cells agree most with the glyph's is the one read.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QVector>

#include "support/InkWords.h"

namespace lettershapes {

constexpr int kCells = 12;

// The cells of `box` in `image` where most pixels are ink.
inline QVector<bool> cells(const QImage& image, const QRect& box, const inkwords::PixelInk& ink) {
    QVector<bool> out(kCells * kCells, false);
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx) {
            const int x0 = box.left() + cx * box.width() / kCells, x1 = box.left() + (cx + 1) * box.width() / kCells;
            const int y0 = box.top() + cy * box.height() / kCells, y1 = box.top() + (cy + 1) * box.height() / kCells;
            int inked = 0, all = 0;
            for (int y = y0; y < qMax(y1, y0 + 1); ++y)
                for (int x = x0; x < qMax(x1, x0 + 1); ++x) {
                    ++all;
                    inked += ink(image, x, y) ? 1 : 0;
                }
            out[cy * kCells + cx] = 2 * inked >= all;
        }
    return out;
}

// The cells of a capital drawn large in black on white.
inline QVector<bool> letterCells(QChar letter) {
    QImage drawn(160, 160, QImage::Format_ARGB32);
    drawn.fill(Qt::white);
    {
        QPainter p(&drawn);
        QFont f(QStringLiteral("Liberation Sans"));
        f.setBold(true);
        f.setPixelSize(120);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(drawn.rect(), Qt::AlignCenter, QString(letter));
    }
    QRect box;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (inkwords::dark(drawn, x, y)) box |= QRect(x, y, 1, 1);
    return cells(drawn, box, inkwords::dark);
}

// The capital that the glyph in `box` of `image` shows, with the share of
// cells (0 to 1) on which it agrees.
inline QPair<QChar, double> read(const QImage& image, const QRect& box, const inkwords::Ink& ink) {
    const QVector<bool> glyph =
        cells(image, box, [&](const QImage& im, int x, int y) { return ink(im.pixelColor(x, y)); });
    QPair<QChar, double> best(QChar(), -1);
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QVector<bool> letter = letterCells(QLatin1Char(c));
        int agree = 0;
        for (int i = 0; i < glyph.size(); ++i) agree += glyph[i] == letter[i] ? 1 : 0;
        const double share = double(agree) / glyph.size();
        if (share > best.second) best = {QLatin1Char(c), share};
    }
    return best;
}

}  // namespace lettershapes
