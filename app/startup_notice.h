// A desktop's launcher shows that the program is starting (a busy cursor, an entry in the task
// bar) until the program's window maps, and names that start in DESKTOP_STARTUP_ID. Qt would
// take the variable out of the environment in the application's constructor, while the font
// thread reads the environment; the program takes it out itself before any thread starts, and
// then does what Qt would have done with it: names the start on the window, for the window
// manager, and ends the notice once the window is mapped (the "remove" message of the start-up
// notification protocol on the root window).
#pragma once

#include <QByteArray>

class QWidget;

namespace huemill {

class StartupNotice {
public:
    // Before any other thread starts: takes the launcher's start out of the environment.
    StartupNotice();

    // Shows the window and, on an X display, ends the launcher's notice of this start.
    void showWindow(QWidget& window) const;

private:
    QByteArray m_id;
};

} // namespace huemill
