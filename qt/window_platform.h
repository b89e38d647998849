// The platform services as the program gets them on Qt: the desktop's boxes, dialogs and
// clipboard passed on to QtPlatform, and the about dialog and the help viewer shown over the
// program's main window, which owns them. Every service is a real one from the moment this is
// made; nothing is set on it later.
#pragma once

#include "qt_platform.h"
#include "toolkit/platform_services.h"

class QWidget;

namespace huemill {

class WindowPlatform final : public PlatformServices {
public:
    // The window may still be under construction: it is first used when the program calls for a
    // dialog or for help, once the window is on screen.
    WindowPlatform(QtPlatform& desktop, QWidget& window)
        : m_desktop(desktop)
        , m_window(window) { }

    void showWarning(const Text& message) override;
    void showError(const Text& caption, const Text& message) override;
    void showFileError(const Text& caption, const Text& before, const std::string& fileName,
        const Text& after) override;
    std::optional<Color> chooseColor(Color preset, CustomColors& customColors) override;
    std::optional<std::string> chooseFile(const FileDialogRequest& request) override;
    void setClipboardText(const Text& text) override;
    void showHelp(const std::string& helpFile, int context) override;
    void runModal(DialogWindow& dialog) override;
    void run(const std::function<void()>& wait) override;

private:
    QtPlatform& m_desktop;
    QWidget& m_window;
};

} // namespace huemill
