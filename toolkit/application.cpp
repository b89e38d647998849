#include "application.h"

#include "program_error.h"

namespace huemill {

void Application::runUnit(const std::function<void()>& unit) {
    // While a command waits (for another user's lock), the window holds back the user's input,
    // but a screen reader's press reaches a control as no input event: it is dropped here, so
    // that no second command starts inside the first.
    if (m_platform.waiting())
        return;
    const ViewUpdates::Hold hold(m_views);
    try {
        unit();
    } catch (const ProgramError& error) {
        if (error.fileName().empty())
            reportError(error.message());
        else
            reportError(error.text(), error.fileName());
    }
}

namespace {
constexpr std::size_t kMaxCaptionLength = 63;
} // namespace

void Application::reportError(const Text& message) {
    m_platform.showError(m_title.substr(0, kMaxCaptionLength), message + ".");
}

void Application::reportError(const Text& message, const std::string& fileName) {
    m_platform.showFileError(m_title.substr(0, kMaxCaptionLength), message, fileName, ".");
}

} // namespace huemill
