#include "common/ui/EnterChain.h"

#include <QKeyEvent>
#include <QPushButton>

void EnterChain::link(QWidget* from, QWidget* to) {
    m_next.insert(from, to);
    from->installEventFilter(this);
}

bool EnterChain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            auto* from = qobject_cast<QWidget*>(watched);
            if (QWidget* to = m_next.value(from)) {
                to->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
    }
    return false;
}

namespace {

// What a focused push button does beyond Qt's own: it presses on Return, and
// it shows that it holds the focus.
class FocusedButtons : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::Paint) return false;
        // A button being destroyed still sends events, no longer as a button.
        auto* button = qobject_cast<QPushButton*>(watched);
        if (!button) return false;
        if (event->type() == QEvent::KeyPress) return keyPress(button, static_cast<QKeyEvent*>(event));
        return paintFocused(button, event);
    }

private:
    static bool keyPress(QPushButton* button, QKeyEvent* key) {
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Held down, Space presses once; so does Return.
        if (!key->isAutoRepeat()) button->click();
        return true;
    }

    // Qt draws a button's keyboard-focus frame only in a window in which the
    // keyboard (Tab) moved the focus, so a button that a chain, the code or
    // the mouse focused would look unfocused. Such a button is painted as in
    // that window; the window's own state, which the other components' focus
    // frames follow, stays as it was.
    static bool paintFocused(QPushButton* button, QEvent* paint) {
        QWidget* window = button->window();
        if (!button->hasFocus() || window->testAttribute(Qt::WA_KeyboardFocusChange)) return false;
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        static_cast<QObject*>(button)->event(paint);
        window->setAttribute(Qt::WA_KeyboardFocusChange, false);
        return true;
    }
};

}  // namespace

void pressButtonsOnReturn(QWidget* w) {
    auto* filter = new FocusedButtons(w);
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->installEventFilter(filter);
    }
}
