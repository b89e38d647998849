// What the window manager is asked for a dialog's frame on X11: the standard hints for a title
// bar and border with no window menu and no minimise, maximise or close buttons (the EWMH utility
// window type, which no window manager offers to minimise, and Motif hints), an empty title kept
// empty, and the frame's extents, so that the whole frame and not only the client area is centred
// on the screen. A window manager that does not tell the frame beforehand (kwin) sets it once the
// window is mapped: the window is placed by its owner's frame until then, and by its own as soon as
// it is known. Elsewhere (the offscreen platform of the tests) the hints are left out and the frame
// is the one the platform reports.
#pragma once

#include <QSize>

class QWidget;

namespace huemill {

// For a window about to be mapped (call from its showEvent): a fixed dialog frame that can only
// be moved, with a title bar that shows the window's own title even when that is empty.
void setFixedDialogFrame(QWidget& window);

// Moves a window about to be mapped so that its frame, as the window manager will draw it, lies
// in the middle of its screen. The frame's extents are asked of the window manager first.
void centreFrameOnScreen(QWidget& window);

// Gives a window about to be mapped the largest size, or less where its frame would not lie whole
// in its screen's available area, and places the frame in the middle of that area.
void fitFrameOnScreen(QWidget& window, QSize largest);

// The same, each time a window of Qt's own (the colour chooser, a file dialog) is about to be
// mapped, for windows the program does not draw itself.
void centreFrameOnScreenWhenShown(QWidget& window);

} // namespace huemill
