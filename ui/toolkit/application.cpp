#include "application.h"

#include "program_error.h"

namespace huemill {

// The hold is declared outside the try block, so it still stands while the error is reported.
// Exceptions other than ProgramError pass through to the caller.
void Application::runUnit(const std::function<void()>& unit) {
    const ViewUpdates::Hold hold(m_views);
    try {
        unit();
    } catch (const ProgramError& error) {
        reportError(error.message());
    }
}

void Application::reportError(const Text& message) {
    constexpr std::size_t kMaxCaptionLength = 63;
    m_platform.showError(m_title.substr(0, kMaxCaptionLength), message + ".");
}

} // namespace huemill
