#include "common/ui/FixedWindow.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FixedWindowGuard : public QObject {
public:
    FixedWindowGuard(QWidget* window, Placement placement) : QObject(window), m_placement(placement) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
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
        // Where the window manager still offers minimising, a minimised
        // fixed window comes back at once (a modal one would otherwise take
        // the window beneath it along and leave an empty screen), active
        // again, since the window manager may have handed the focus on.
        if (event->type() == QEvent::WindowStateChange) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->windowState() & Qt::WindowMinimized)
                QTimer::singleShot(0, window, [window] {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->activateWindow();
                });
        }
        // Coming back from minimised, the window gets a spontaneous show
        // event. It is the same window as before, so what a window does when
        // it is shown (centring itself, clearing its fields, placing the
        // focus) must not run again.
        if (event->type() == QEvent::Show && event->spontaneous()) return true;
        // A showing from code comes before the window is mapped: the window
        // takes its place now, before its own show code runs.
        if (event->type() == QEvent::Show) placeWindow(static_cast<QWidget*>(watched), m_placement);
        // Closed from code, the window hands the keyboard back to its owner.
        // The window manager does so by itself, but may lose the focus when
        // windows close in quick succession (a message box, then the window
        // that showed it): nothing is left active then.
        if (event->type() == QEvent::Hide && !event->spontaneous()) handBackFocus(static_cast<QWidget*>(watched));
        return false;
    }

private:
    static void handBackFocus(QWidget* window) {
        QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        QWidget* active = QApplication::activeWindow();
        if (owner && owner->isVisible() && (!active || active == window)) owner->activateWindow();
    }

    Placement m_placement;
};

}  // namespace

void makeFixedWindow(QWidget* window, int width, int height, Placement placement) {
    const bool dialog = (window->windowFlags() & Qt::WindowType_Mask) == Qt::Dialog;
    window->setWindowFlags((dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(width, height);
    window->installEventFilter(new FixedWindowGuard(window, placement));
}
