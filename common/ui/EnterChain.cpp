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

class ReturnPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Held down, Space presses once; so does Return.
        if (!key->isAutoRepeat()) static_cast<QPushButton*>(watched)->click();
        return true;
    }
};

}  // namespace

void pressButtonsOnReturn(QWidget* w) {
    auto* filter = new ReturnPresses(w);
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
        b->installEventFilter(filter);
    }
}
