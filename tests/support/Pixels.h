#pragma once
#include <QColor>
#include <QImage>
#include <QRect>

// Reading what a window or a page shows, pixel by pixel.
namespace pixels {

// Whether two colours are alike: red, green and blue each within `tolerance`.
inline bool near(const QColor& a, const QColor& b, int tolerance) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// How many pixels of `area` of the image (all of it when `area` is empty;
// the part of `area` outside the image is passed over) satisfy `test`, a
// function of the pixel's QColor.
template <typename Test>
int count(const QImage& image, QRect area, Test test) {
    area = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixelColor(x, y)) ? 1 : 0;
    return n;
}

// How many pixels of `area` of the image are painted exactly in `rgb`.
inline int countOf(const QImage& image, QRgb rgb, const QRect& area = QRect()) {
    const QColor wanted = QColor::fromRgb(rgb);
    return count(image, area, [&](const QColor& c) { return c.rgb() == wanted.rgb(); });
}

// The darkest pixel of `area` of the image (all of it when empty), by its
// grey level, as an opaque colour; white for an empty image.
inline QColor darkest(const QImage& image, QRect area = QRect()) {
    area = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    QRgb dark = qRgb(255, 255, 255);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < qGray(dark)) dark = image.pixel(x, y) | 0xFF000000u;
    return QColor::fromRgb(dark);
}

}  // namespace pixels
