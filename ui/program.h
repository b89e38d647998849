// The program as it starts, without a window system: the application with its title and help
// file, and the main window made over it (its creation handler has run by then). The program
// itself, the tests and the benchmarks all start it here; the Qt side adds the window on screen
// (ui/qt/program_window.h).
#pragma once

#include "ui/tform1.h"
#include "ui/toolkit/application.h"

namespace huemill {

struct Program {
    static constexpr char kTitle[] = "Huemill - Final Beta";
    static constexpr char kHelpFile[] = "HUEM.HLP";

    explicit Program(PlatformServices& platform);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Made first: the main window reports its errors under the title.
    Application app;
    TForm1 form { app };
};

} // namespace huemill
