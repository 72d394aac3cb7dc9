/*
 * Turns a line edit into a key-driven trigger. An event filter owned by the field empties it on
 * Backspace or Delete, lets Tab and modifier keys pass through, and runs the stored callback for
 * every other key, swallowing that key.
 */
#include "shell/dialogs/FieldKeys.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

// These keys must pass through; otherwise pressing Shift alone, or tabbing away, would open the
// picker.
bool leavesFieldAlone(int key) {
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

class PickerKeys : public QObject {
public:
    // Parented to the field, so the filter is deleted together with it.
    PickerKeys(QLineEdit* field, std::function<void()> openPicker)
        : QObject(field), m_field(field), m_open(std::move(openPicker)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_field || event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            m_field->clear();
            return true;
        }
        if (leavesFieldAlone(key)) return false;
        m_open();
        return true;
    }

private:
    QLineEdit* m_field;
    std::function<void()> m_open;
};

}  // namespace

namespace fieldkeys {

void install(QLineEdit* field, std::function<void()> openPicker) {
    field->setReadOnly(true);
    field->installEventFilter(new PickerKeys(field, std::move(openPicker)));
}

}  // namespace fieldkeys
