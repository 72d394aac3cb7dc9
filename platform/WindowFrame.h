#pragma once
#include <QMargins>

class QWidget;

// The frame a window manager draws around a top-level window (title bar and
// borders), as the widths of its left, top, right and bottom sides.
namespace windowframe {

// Asked of the window manager, also for a window not shown yet: on X11 it
// publishes a shown window's frame in _NET_FRAME_EXTENTS, and for a window
// not mapped it is asked to with _NET_REQUEST_FRAME_EXTENTS. A window manager
// that does not answer in time is not asked again; the frame of a window
// seen earlier stands in. No frame without a window manager or off X11.
QMargins extents(QWidget* window);

}  // namespace windowframe
