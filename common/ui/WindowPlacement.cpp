#include "common/ui/WindowPlacement.h"

#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The owner as the user sees it, frame included.
QRect frameOf(QWidget* window) {
    return window->geometry().marginsAdded(windowframe::extents(window));
}

}  // namespace

void placeWindow(QWidget* window, Placement placement) {
    QWidget* owner = placement == Placement::OnOwner ? window->parentWidget() : nullptr;
    if (owner) owner = owner->window();
    QRect target;
    if (owner && owner->isVisible()) {
        target = frameOf(owner);
    } else {
        QScreen* screen = owner ? owner->screen() : window->screen();
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (!screen) return;
        target = screen->availableGeometry();
    }
    const QMargins frame = windowframe::extents(window);
    const QSize outer = window->size().grownBy(frame);
    const QPoint frameTopLeft(target.x() + (target.width() - outer.width()) / 2,
                              target.y() + (target.height() - outer.height()) / 2);
    // The client area's place: the frame's, moved in by the frame's left and top.
    window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window->size()));
}
