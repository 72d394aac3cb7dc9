#pragma once
#include <QPixmap>
#include <QWidget>

// A clickable picture (the "cmd" and "img" images of the windows): shows a
// pixmap, the hand cursor, and emits clicked() on a click inside it.
class PictureButton : public QWidget {
    Q_OBJECT
public:
    explicit PictureButton(const QPixmap& picture, QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
    QSize sizeHint() const override { return m_picture.size() / m_picture.devicePixelRatio(); }

signals:
    void clicked();
    void pressed();
    void released();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap m_picture;
    bool m_down = false;
};
