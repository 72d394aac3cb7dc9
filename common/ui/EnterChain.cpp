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

void disableAutoDefault(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}
