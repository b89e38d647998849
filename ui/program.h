// The program as it starts, without a window system: the application with its title and help
// file, and the main window made over it (its creation handler has run by then). The program
// itself, the tests and the benchmarks all start it here; the Qt side adds the window on screen
// (qt/program_window.h).
#pragma once

#include "toolkit/application.h"
#include "ui/tform1.h"

namespace huemill {

struct Program {
    static constexpr char kTitle[] = "Huemill - Final Beta";
    static constexpr char kHelpFile[] = "HUEM.HLP";

    Program(DesktopServices& desktop, WindowServices& windows, CodePage codePage)
        : app(desktop, windows, codePage) { }
    Program(PlatformServices& platform, CodePage codePage)
        : app(platform, codePage) { }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Application app;
    // The title is set before the window is made: the window reports its errors under it.
    TForm1 form { named(app) };

private:
    static Application& named(Application& app);
};

} // namespace huemill
