#pragma once
#include "common/ui/WindowPlacement.h"

class QWidget;

// Every window but the launcher, the year window and the record windows: a
// client of width x height that cannot be resized, a title that asks the
// window manager for no buttons (no minimise, maximise or close), and no way
// out but the window's own buttons: the window system's close request (the
// title bar, Alt+F4) and Escape are ignored, and a window the window manager
// minimised all the same comes back at once, where it was, active, with its
// fields and focus as they were. Closing from code (close(), done(), hide())
// works as usual, and the keyboard goes back to the window's owner. At each
// showing the window is placed, frame included, by `placement`
// (common/ui/WindowPlacement.h).
void makeFixedWindow(QWidget* window, int width, int height, Placement placement);
