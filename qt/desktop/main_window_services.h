// What the program's windows add to the desktop's services on Qt: the about dialog and the help
// viewer, shown over the program's main window, which owns them, and the waits that must not
// freeze the window (blocking_wait_loop.h). Every service is a real one from
// the moment this is made; nothing is set on it later.
#pragma once

#include "toolkit/platform_services.h"

namespace huemill {

class MainWindow;

class MainWindowServices final : public WindowServices {
public:
    // The window may still be under construction: it is first used when the program calls for a
    // dialog or for help, once the window is on screen.
    explicit MainWindowServices(MainWindow* window);

    void showHelp(const std::string& helpFile, int context) override;
    void runModal(DialogWindow& dialog) override;
    void run(const std::function<void()>& wait) override;

private:
    MainWindow* m_window;
};

} // namespace huemill
