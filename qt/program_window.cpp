#include "qt/program_window.h"

namespace huemill {

ProgramWindow::ProgramWindow(DesktopServices& desktop, CodePage codePage)
    : windowServices(&window)
    , program(desktop, windowServices, codePage) {
}

} // namespace huemill
