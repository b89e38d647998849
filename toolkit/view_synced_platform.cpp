/*
 * Wraps each modal call in ViewUpdates::runModal, which flushes pending views, lifts the holds
 * while the call runs and restores them afterwards. Desktop services go to m_desktop, while help,
 * dialogs and waits go to m_windows.
 */
#include "view_synced_platform.h"

namespace huemill {

void ViewSyncedPlatform::showWarning(const Text& message) {
    m_views.runModal([&] { m_desktop.showWarning(message); });
}

void ViewSyncedPlatform::showError(const Text& caption, const Text& message) {
    m_views.runModal([&] { m_desktop.showError(caption, message); });
}

void ViewSyncedPlatform::showFileError(
    const Text& caption, const Text& before, const std::string& fileName, const Text& after) {
    m_views.runModal([&] { m_desktop.showFileError(caption, before, fileName, after); });
}

std::optional<Color> ViewSyncedPlatform::chooseColor(Color preset, CustomColors& customColors) {
    std::optional<Color> chosen;
    // The wrapped callable returns nothing, so the result comes out through the captured local,
    // set by the time runModal returns.
    m_views.runModal([&] { chosen = m_desktop.chooseColor(preset, customColors); });
    return chosen;
}

std::optional<std::string> ViewSyncedPlatform::chooseFile(const FileDialogRequest& request) {
    std::optional<std::string> chosen;
    m_views.runModal([&] { chosen = m_desktop.chooseFile(request); });
    return chosen;
}

void ViewSyncedPlatform::showHelp(const std::string& helpFile, int context) {
    m_views.runModal([&] { m_windows.showHelp(helpFile, context); });
}

void ViewSyncedPlatform::runModal(DialogWindow& dialog) {
    m_views.runModal([&] { m_windows.runModal(dialog); });
}

void ViewSyncedPlatform::run(const std::function<void()>& wait) {
    m_waiting = true;
    try {
        m_views.runModal([&] { m_windows.run(wait); });
    } catch (...) {
        // An exception from the wait must clear the flag too, or waiting() would stay true after
        // the wait has ended.
        m_waiting = false;
        throw;
    }
    m_waiting = false;
}

} // namespace huemill
