// The program on the Qt platform: the program started over the desktop's services and its main
// window (window_platform.h), with the window on screen that shows its dialogs and help viewer.
// The program's main shows it; the tests and benchmarks that drive the real window start it the
// same way.
#pragma once

#include "qt/desktop/qt_platform.h"
#include "qt/desktop/window_platform.h"
#include "qt/main_window.h"
#include "ui/program.h"

namespace huemill {

struct ProgramWindow {
    explicit ProgramWindow(QtPlatform& desktop);
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    // Given the window made below: the program shows nothing while it is being made.
    WindowPlatform services;
    Program program;
    MainWindow window { program.form };
};

} // namespace huemill
