// The platform services as the program's code reaches them: before a message box, the colour
// chooser, a file dialog, a dialog window or the help viewer opens, and before a wait that keeps
// the window painting, every view is brought up to date, so that no window shows stale controls
// behind it, and the window's own event loop runs with no view updates held back. The clipboard is
// passed straight on.
#pragma once

#include "platform_services.h"
#include "view_updates.h"

namespace huemill {

class ViewSyncedPlatform final : public PlatformServices {
public:
    ViewSyncedPlatform(DesktopServices& desktop, WindowServices& windows, ViewUpdates& views)
        : m_desktop(desktop)
        , m_windows(windows)
        , m_views(views) { }

    void showWarning(const Text& message) override;
    void showError(const Text& caption, const Text& message) override;
    void showFileError(const Text& caption, const Text& before, const std::string& fileName,
        const Text& after) override;
    std::optional<Color> chooseColor(Color preset, CustomColors& customColors) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    void setClipboardText(const Text& text) override { m_desktop.setClipboardText(text); }
    void showHelp(const std::string& helpFile, int context) override;
    void runModal(DialogWindow& dialog) override;
    void run(const std::function<void()>& wait) override;

    // A wait is running: the window turns its events, but the command that waits is not over.
    bool waiting() const { return m_waiting; }

private:
    DesktopServices& m_desktop;
    WindowServices& m_windows;
    ViewUpdates& m_views;
    bool m_waiting = false;
};

} // namespace huemill
