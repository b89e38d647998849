/*
 * Answers the program's platform requests by passing each one straight on: message boxes, choosers
 * and the clipboard go to m_desktop, while help and modal dialogs go to functions that also get
 * the main window's address. Nothing is remembered between calls, and what a chooser returns, an
 * empty optional included, reaches the caller unchanged.
 */
#include "window_platform.h"

#include "about_box_widget.h"
#include "blocking_wait_loop.h"
#include "help_viewer.h"

namespace huemill {

void WindowPlatform::showWarning(const Text& message) {
    m_desktop.showWarning(message);
}

void WindowPlatform::showError(const Text& caption, const Text& message) {
    m_desktop.showError(caption, message);
}

void WindowPlatform::showFileError(
    const Text& caption, const Text& before, const std::string& fileName, const Text& after) {
    m_desktop.showFileError(caption, before, fileName, after);
}

std::optional<Color> WindowPlatform::chooseColor(Color preset, CustomColors& customColors) {
    return m_desktop.chooseColor(preset, customColors);
}

std::optional<std::string> WindowPlatform::chooseFile(const FileDialogRequest& request) {
    return m_desktop.chooseFile(request);
}

void WindowPlatform::setClipboardText(const Text& text) {
    m_desktop.setClipboardText(text);
}

void WindowPlatform::showHelp(const std::string& helpFile, int context) {
    showHelpViewer(helpFile, context, &m_window);
}

void WindowPlatform::runModal(DialogWindow& dialog) {
    runDialogModal(dialog, &m_window);
}

// The one request that involves neither the desktop nor the main window.
void WindowPlatform::run(const std::function<void()>& wait) {
    runOffTheWindowThread(wait);
}

} // namespace huemill
