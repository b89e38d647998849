// The program on the Qt platform: the program started over the platform given (ui/program.h),
// its main window on screen, and the platform's hooks that show the about dialog and the help
// viewer over that window. The program's main shows it; the tests and benchmarks that drive the
// real window start it the same way.
#pragma once

#include "main_window.h"
#include "qt_platform.h"
#include "ui/program.h"

namespace huemill {

struct ProgramWindow {
    explicit ProgramWindow(QtPlatform& platform);
    ~ProgramWindow();
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    QtPlatform& platform;
    Program program;
    MainWindow window { program.form };
};

} // namespace huemill
