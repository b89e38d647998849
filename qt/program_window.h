// The program on the Qt platform: the program started over the desktop's services and those of
// its main window (main_window_services.h), with the window on screen that shows its dialogs and
// help viewer.
// The program's main shows it; the tests and benchmarks that drive the real window start it the
// same way.
#pragma once

#include "qt/desktop/main_window_services.h"
#include "qt/main_window.h"
#include "ui/program.h"

namespace huemill {

struct ProgramWindow {
    // The program holds its texts in the code page given, as the desktop shows them.
    ProgramWindow(DesktopServices& desktop, CodePage codePage);
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Given the window made below: the program shows nothing while it is being made.
    MainWindowServices windowServices;
    Program program;
    MainWindow window { program.form };
};

} // namespace huemill
