#include "qt/program_window.h"

namespace huemill {

ProgramWindow::ProgramWindow(QtPlatform& desktop)
    : services(desktop, window)
    , program(services, desktop.codePage()) {
}

} // namespace huemill
