#pragma once
#include <QColor>
#include <QPixmap>
#include <QWidget>

// A decorative rectangle or picture of a window's background ("shp", "bkg",
// "sfo", "ico" components). It takes the mouse, so the hint line can tell
// the background from the controls on it.
class ShapeWidget : public QWidget {
    Q_OBJECT
public:
    ShapeWidget(const QColor& fill, const QColor& outline, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    void setGradient(const QColor& top, const QColor& bottom);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill, m_outline, m_bottom;
    QPixmap m_picture;
};
