#include "program_window.h"

#include "about_box_widget.h"
#include "help_viewer.h"

namespace huemill {

ProgramWindow::ProgramWindow(QtPlatform& qtPlatform)
    : platform(qtPlatform)
    , program(qtPlatform, qtPlatform.codePage()) {
    platform.modalRunner = [this](DialogWindow& dialog) { runDialogModal(dialog, &window); };
    platform.helpViewer = [this](const std::string& helpFile, int context) {
        showHelpViewer(helpFile, context, &window);
    };
}

ProgramWindow::~ProgramWindow() {
    // The platform may outlive the window its hooks show things over.
    platform.modalRunner = nullptr;
    platform.helpViewer = nullptr;
}

} // namespace huemill
