// The application object: its title and help file, the code page its texts are held in (given
// when it is made: the user's, or the one a test chooses), the platform services, and the
// failure units.
// Every user action and every change notification of an edit box set from code runs as one
// unit: a ProgramError raised inside it ends the unit and is reported here, and the program
// goes on. While a unit runs the views' updates are held back, and shown once when it ends.
#pragma once

#include "code_page.h"
#include "platform_services.h"
#include "text.h"
#include "view_synced_platform.h"
#include "view_updates.h"

#include <functional>
#include <string>

namespace huemill {

class Application {
public:
    Application(DesktopServices& desktop, WindowServices& windows, CodePage codePage)
        : m_platform(desktop, windows, m_views)
        , m_codePage(codePage) { }
    // On one platform that offers both parts, as the tests' fake does.
    Application(PlatformServices& platform, CodePage codePage)
        : Application(platform, platform, codePage) { }

    const CodePage& codePage() const { return m_codePage; }

    const Text& title() const { return m_title; }
    void setTitle(Text title) { m_title = std::move(title); }
    const std::string& helpFile() const { return m_helpFile; }
    void setHelpFile(std::string helpFile) { m_helpFile = std::move(helpFile); }

    // The platform, with the views brought up to date before each modal window.
    PlatformServices& platform() { return m_platform; }
    ViewUpdates& views() { return m_views; }

    // Runs one failure unit; the views show what it changed once the outermost unit has ended.
    void runUnit(const std::function<void()>& unit);

    // The error report: the message and a full stop, captioned with the title cut to 63
    // characters.
    void reportError(const Text& message);
    // The same for a message followed by a file name in the file system's bytes.
    void reportError(const Text& message, const std::string& fileName);

    void showHelp(int context) { m_platform.showHelp(m_helpFile, context); }

private:
    ViewUpdates m_views;
    ViewSyncedPlatform m_platform;
    CodePage m_codePage;
    Text m_title;
    std::string m_helpFile;
};

} // namespace huemill
