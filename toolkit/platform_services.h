// What the program needs from the desktop it runs on, in two parts with one job each: the
// desktop's own services (message boxes, the colour chooser, the file dialogs, the clipboard) and
// what the program's windows add (the help viewer, modal showing of dialog windows over the main
// window, and a wait that would block the window: blocking_wait.h). The Qt binding implements each
// part for real; tests use a scripted fake of both. Every service is pure, so that a platform or a
// wrapper that leaves one out does not compile.
#pragma once

#include "blocking_wait.h"
#include "color.h"
#include "text.h"

#include <array>
#include <optional>
#include <string>

namespace huemill {

class DialogWindow;

// The chooser's sixteen custom colours; unset ones have no value.
using CustomColors = std::array<std::optional<Color>, 16>;

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    Text defaultExtension; // without the dot, added when the chosen name has none
    Text filterDescription;
    Text filterPattern;
    std::string presetFileName; // a file system path, in its native bytes
};

class DesktopServices {
public:
    virtual ~DesktopServices() = default;

    // Modal box captioned "Warning" with one "&OK" button.
    virtual void showWarning(const Text& message) = 0;
    // Modal box with a stop icon and an OK button.
    virtual void showError(const Text& caption, const Text& message) = 0;
    // The same for a message that holds a file name: the name, in the file system's bytes and
    // not in the code page, stands between two texts.
    virtual void showFileError(
        const Text& caption, const Text& before, const std::string& fileName, const Text& after)
        = 0;
    // Modal chooser, fully opened; updates the custom colours the user edits. Empty when
    // cancelled.
    virtual std::optional<Color> chooseColor(Color preset, CustomColors& customColors) = 0;
    // Modal file dialog; gives the full path of the chosen file, or nothing when cancelled.
    virtual std::optional<std::string> chooseFile(const FileDialogRequest& request) = 0;
    virtual void setClipboardText(const Text& text) = 0;
};

class WindowServices : public BlockingWait {
public:
    // Opens the help viewer on a help file at a topic; the viewer reports its own failures.
    virtual void showHelp(const std::string& helpFile, int context) = 0;
    // Shows the dialog and returns once it has been closed.
    virtual void runModal(DialogWindow& dialog) = 0;
};

// Both parts, as the program's code reaches them.
class PlatformServices : public DesktopServices, public WindowServices { };

} // namespace huemill
