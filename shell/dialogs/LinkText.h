#pragma once
#include <QLabel>

// The link texts of the help viewer and the about and credits windows:
// underlined Tahoma 14, dark blue, orange while the mouse button is held on
// the link or on the icon bound to it.
class LinkText : public QLabel {
    Q_OBJECT
public:
    static constexpr QRgb kIdle = 0xFF00008B;
    static constexpr QRgb kPressed = 0xFFFFA500;

    LinkText(const QString& text, QWidget* parent);
    void setColor(QRgb argb);
    QRgb color() const;

    // The icon beside the link: pressing it colours the link, clicking it
    // does what clicking the link does. `icon` is a PictureButton.
    void bindIcon(QWidget* icon);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_down = false;
};
