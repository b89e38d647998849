// The application object: its title and help file, the platform services, and the failure units.
// Every user action and every change notification of an edit box set from code runs as one
// unit: a ProgramError raised inside it ends the unit and is reported here, and the program
// goes on.
#pragma once

#include "platform_services.h"
#include "text.h"

#include <functional>
#include <string>

namespace huemill {

class Application {
public:
    explicit Application(PlatformServices& platform)
        : m_platform(platform) { }

    const Text& title() const { return m_title; }
    void setTitle(Text title) { m_title = std::move(title); }
    const std::string& helpFile() const { return m_helpFile; }
    void setHelpFile(std::string helpFile) { m_helpFile = std::move(helpFile); }

    PlatformServices& platform() { return m_platform; }

    // Runs one failure unit.
    void runUnit(const std::function<void()>& unit);

    // The error report: the message and a full stop, captioned with the title cut to 63
    // characters.
    void reportError(const Text& message);
    // The same for a message followed by a file name in the file system's bytes.
    void reportError(const Text& message, const std::string& fileName);

    void showHelp(int context) { m_platform.showHelp(m_helpFile, context); }

private:
    PlatformServices& m_platform;
    Text m_title;
    std::string m_helpFile;
};

} // namespace huemill
