#pragma once

class QWidget;

// Where a fixed window stands: centred on the screen, or on the window that
// owns it (its parent). It is the window as the user sees it, the window
// manager's frame included, that is centred: on the frame of its owner, or
// on the screen's work area.
enum class Placement { OnScreen, OnOwner };

// Moves `window` to its place; called before the window is mapped at each
// showing, so that it never shows elsewhere first.
void placeWindow(QWidget* window, Placement placement);
