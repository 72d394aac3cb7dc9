/*
 * Filters the key presses of one line edit so that only digits and four editing keys reach it, and
 * turns Return into a focus move to the button. The filter is a child of the edit, so it lives as
 * long as the edit does. Because the button is held by QPointer, a destroyed button is simply
 * skipped.
 */
#include "common/ui/DigitKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

DigitKeyFilter::DigitKeyFilter(QLineEdit* edit, QWidget* button) : QObject(edit), m_button(button) {
    edit->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_button) m_button->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            break;
    }
    const QString typed = key->text();
    const bool digit = typed.size() == 1 && typed.at(0) >= QLatin1Char('0') && typed.at(0) <= QLatin1Char('9');
    return !digit;
}
