/*
 * Passes each request straight on to the function that does the work, adding the main window as
 * parent for help and dialogs; a wait needs no window and goes alone.
 */
#include "qt/desktop/main_window_services.h"

#include "qt/about_box_widget.h"
#include "qt/desktop/blocking_wait_loop.h"
#include "qt/desktop/help_viewer.h"
#include "qt/main_window.h"

namespace huemill {

MainWindowServices::MainWindowServices(MainWindow* window)
    : m_window(window) {
}

void MainWindowServices::showHelp(const std::string& helpFile, int context) {
    showHelpViewer(helpFile, context, m_window);
}

void MainWindowServices::runModal(DialogWindow& dialog) {
    runDialogModal(dialog, m_window);
}

void MainWindowServices::run(const std::function<void()>& wait) {
    runOffTheWindowThread(wait);
}

} // namespace huemill
