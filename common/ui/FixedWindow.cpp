#include "common/ui/FixedWindow.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class FixedWindowGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // A close request of the window system arrives as a spontaneous
        // close event; close() from code sends one that is not.
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        // Escape reaches the window when no child took it; a dialog would
        // reject on it.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    }
};

}  // namespace

void makeFixedWindow(QWidget* window, int width, int height) {
    const bool dialog = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    window->setWindowFlags((dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(width, height);
    window->installEventFilter(new FixedWindowGuard(window));
}
