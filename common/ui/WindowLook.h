#pragma once
#include <QColor>
#include <QFont>
#include <QString>

class PictureButton;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// Small pieces of the windows' look that several shell windows share.
namespace look {

// Paints a vertical gradient as the widget's background (children keep
// their own palettes).
void paintVerticalGradient(QWidget* w, const QColor& top, const QColor& bottom);

QFont font(const QString& family, int pointSize, bool bold = false);

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font, int x, int y);
QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h);
// A filled rectangle (the "shp" and "bkg" shapes), mouse passes through.
QWidget* rectangle(QWidget* parent, const QString& name, const QColor& fill, const QColor& outline, int x, int y,
                   int w, int h);

// A plain picture ("img" without a click) and a clickable one, at (x, y) in their picture's size.
QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, int x, int y);
PictureButton* pictureButton(QWidget* parent, const QString& name, const QPixmap& pixmap, int x, int y);

inline const QColor kCrimson = QColor(0xDC, 0x14, 0x3C);
// The grey of the file paths (the digital copy, the attachments).
inline const QColor kGrey = QColor(0x80, 0x80, 0x80);

}  // namespace look
