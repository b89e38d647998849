/*
 * Passes the kept settings to the platform and takes over the result only on acceptance, so a
 * cancelled showing leaves the colour or file name as it was.
 */
#include "common_dialogs.h"

#include "application.h"

namespace huemill {

bool ColorDialog::execute() {
    // The custom colours go by reference, so edits to them can outlast a cancelled showing.
    const auto chosen = m_app.platform().chooseColor(m_color, m_customColors);
    if (!chosen)
        return false;
    m_color = *chosen;
    return true;
}

FileDialog::FileDialog(Application& app, FileDialogRequest::Kind kind, Text defaultExtension,
    Text filterDescription, Text filterPattern)
    : m_app(app)
    , m_request { kind, std::move(defaultExtension), std::move(filterDescription),
        std::move(filterPattern), {} } {
}

bool FileDialog::execute() {
    auto chosen = m_app.platform().chooseFile(m_request);
    if (!chosen)
        return false;
    m_request.presetFileName = std::move(*chosen);
    return true;
}

} // namespace huemill
