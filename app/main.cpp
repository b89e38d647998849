// Start-up: the application with its title and help file, the main window created from its
// layout (its creation handler runs once its controls exist), shown, and the event loop until
// the window closes. Nothing is read or saved: no settings, no command-line options.
#include "app/qt_application.h"
#include "ui/qt/about_box_widget.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    const auto application = huemill::createApplication(argc, argv);

    huemill::QtPlatform platform;
    huemill::Application app(platform);
    app.setTitle("Huemill - Final Beta");
    app.setHelpFile("HUEM.HLP");

    huemill::TForm1 form(app);
    huemill::MainWindow window(form);
    platform.modalRunner
        = [&window](huemill::DialogWindow& dialog) { huemill::runDialogModal(dialog, &window); };
    platform.helpViewer = [&window](const std::string& helpFile, int context) {
        huemill::showHelpViewer(helpFile, context, &window);
    };
    QIcon icon(QStringLiteral(":/huemill-32.xpm"));
    icon.addFile(QStringLiteral(":/huemill.svg"));
    QApplication::setWindowIcon(icon);
    window.setWindowIcon(icon);
    window.show();
    return application->exec();
}
