// Creates the program's QApplication on the window system it is meant to run on: the X display
// whenever there is one, also inside a Wayland session (through XWayland), where the window can
// place itself and stay on top. When no display can be opened, the program ends with one line on
// standard error and exit status 1 instead of Qt's abort; what Qt and the libraries under it write
// while the window system is being opened is held back, and shown only once it opened. It reads no
// setting of its own; the only variables it sets are Qt's, and only those the user left unset. Qt
// is given the program's name and nothing else of the command line, so no argument changes the
// window. glibc allows no change of the environment beside a read of it on another thread: the
// program's changes are made before any other thread starts.
#pragma once

#include <QApplication>
#include <memory>

namespace huemill {

// Sets Qt's variables that choose the window system, where the user left them unset. Runs before
// any other thread starts.
void chooseQtPlatform();

// After chooseQtPlatform. Does not return when no display can be opened.
std::unique_ptr<QApplication> createApplication(int argc, char** argv);

} // namespace huemill
