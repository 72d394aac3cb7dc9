/*
 * Builds the pieces of a window's look: labels, buttons, filled rectangles and pictures. Each is
 * created as a child of the given parent, which then owns it, and is named and placed at fixed
 * coordinates. The file also provides a gradient background. That background is drawn by an event
 * filter, so the widget's palette, and with it the palette its children inherit, stays unchanged.
 */
#include "common/ui/WindowLook.h"

#include "common/ui/PictureButton.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

// Paints the gradient before the widget paints itself, so that the palette
// stays untouched for the children.
class GradientPainter : public QObject {
public:
    // The filter takes the widget as its QObject parent, so it is deleted together with the
    // widget.
    GradientPainter(QWidget* w, QColor top, QColor bottom) : QObject(w), m_top(top), m_bottom(bottom) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* w = static_cast<QWidget*>(watched);
            QPainter p(w);
            // The gradient follows the widget's current height at each paint, so it stretches
            // again after a resize.
            QLinearGradient g(0, 0, 0, w->height());
            g.setColorAt(0, m_top);
            g.setColorAt(1, m_bottom);
            p.fillRect(w->rect(), g);
        }
        // Returning false lets the widget's own paint event run after the fill, drawing on top of
        // the gradient.
        return false;
    }

private:
    QColor m_top, m_bottom;
};

class Shape : public QWidget {
public:
    Shape(QWidget* parent, QColor fill, QColor outline) : QWidget(parent), m_fill(fill), m_outline(outline) {
        // Mouse events pass through to the widgets beneath, so a rectangle laid over controls
        // never blocks their clicks.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), m_fill);
        // An invalid colour, such as a default-constructed QColor, means no outline. Shrinking the
        // rectangle by 1 keeps the 1 px line inside the widget.
        if (m_outline.isValid()) {
            p.setPen(m_outline);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }

private:
    QColor m_fill, m_outline;
};

}  // namespace

namespace look {

void paintVerticalGradient(QWidget* w, const QColor& top, const QColor& bottom) {
    w->installEventFilter(new GradientPainter(w, top, bottom));
}

QFont font(const QString& family, int pointSize, bool bold) {
    QFont f(family, pointSize);
    f.setBold(bold);
    return f;
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QFont& font, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    l->move(x, y);
    // adjustSize measures the text with the font set above, so the font must be set before this
    // call.
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, int x, int y, int w, int h) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, w, h);
    return b;
}

QWidget* rectangle(QWidget* parent, const QString& name, const QColor& fill, const QColor& outline, int x, int y,
                   int w, int h) {
    auto* s = new Shape(parent, fill, outline);
    s->setObjectName(name);
    s->setGeometry(x, y, w, h);
    return s;
}

QLabel* picture(QWidget* parent, const QString& name, const QPixmap& pixmap, int x, int y) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(pixmap);
    // Geometry takes the picture's own size, so a null pixmap gives a 0×0 widget.
    l->setGeometry(x, y, pixmap.width(), pixmap.height());
    return l;
}

PictureButton* pictureButton(QWidget* parent, const QString& name, const QPixmap& pixmap, int x, int y) {
    auto* b = new PictureButton(pixmap, parent);
    b->setObjectName(name);
    b->setGeometry(x, y, pixmap.width(), pixmap.height());
    return b;
}

}  // namespace look
