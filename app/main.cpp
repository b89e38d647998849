// Start-up: the application on the window system (app/qt_application.h), the program and its
// main window (qt/program_window.h) with the program's icon, shown, and the event loop until
// the window closes. The fonts' configuration and database load, and the session bus connects, on
// other threads meanwhile (app/font_preload.h, app/session_bus_connection.h), after the program
// has made its changes to the environment, the launcher's start-up notice taken out of it among
// them (app/startup_notice.h). Nothing is read or
// saved: no settings; the command line's arguments are neither read nor given to Qt. The language's
// code page is read from the environment here, once.
#include "app/font_preload.h"
#include "app/qt_application.h"
#include "app/session_bus_connection.h"
#include "app/startup_notice.h"
#include "qt/desktop/qt_desktop.h"
#include "qt/program_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    // Every change the program makes to the environment, before any other thread reads it.
    const huemill::StartupNotice startupNotice;
    huemill::chooseQtPlatform();
    const huemill::FontConfigurationLoad fontConfiguration;
    const auto application = huemill::createApplication(argc, argv);
    const huemill::FontDatabaseLoad fontDatabase(fontConfiguration);
    const huemill::SessionBusConnection sessionBus;

    const huemill::CodePage codePage = huemill::codePageOfEnvironment();
    huemill::QtDesktop desktop(codePage);
    huemill::ProgramWindow program(desktop, codePage);
    QIcon icon(QStringLiteral(":/huemill-32.xpm"));
    icon.addFile(QStringLiteral(":/huemill.svg"));
    QApplication::setWindowIcon(icon);
    program.window.setWindowIcon(icon);
    startupNotice.showWindow(program.window);
    return application->exec();
}
