// Creates the program's QApplication on the window system it is meant to run on: the X display
// whenever there is one, also inside a Wayland session (through XWayland), where the window can
// place itself and stay on top. When no display can be opened, the program ends with one line on
// standard error and exit status 1 instead of Qt's abort. It reads no setting of its own; the
// only variables it sets are Qt's, and only those the user left unset. Qt is given the program's
// name and nothing else of the command line, so no argument changes the window.
// glibc allows no change of the environment beside a read of it on another thread: the program's
// changes are made before any other thread starts, and Qt's one change, in the application's
// constructor, is awaited by any thread started before it.
#pragma once

#include <QApplication>
#include <future>
#include <memory>

namespace huemill {

// Sets Qt's variables that choose the window system, where the user left them unset. Runs before
// any other thread starts.
void chooseQtPlatform();

// Ready once the application's constructor has made Qt's change to the environment: Qt takes
// away DESKTOP_STARTUP_ID, which a desktop's launcher sets, and ends the launcher's start-up
// notice with it when the window maps. A thread started before the application reads the
// environment only after this.
std::shared_future<void> qtEnvironmentSettled();

// After chooseQtPlatform. Does not return when no display can be opened.
std::unique_ptr<QApplication> createApplication(int argc, char** argv);

} // namespace huemill
