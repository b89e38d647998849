// Start-up: the application on the window system (app/qt_application.h), the program and its
// main window (qt/program_window.h) with the program's icon, shown, and the event loop until
// the window closes. The fonts' configuration and database load, and the session bus connects, on
// other threads meanwhile (app/font_preload.h, app/session_bus_connection.h), each reading the
// environment only once the program and Qt have made their changes to it. Nothing is read or
// saved: no settings; the command line's arguments are neither read nor given to Qt. The language's
// code page is read from the environment here, once.
#include "app/font_preload.h"
#include "app/qt_application.h"
#include "app/session_bus_connection.h"
#include "qt/program_window.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    huemill::chooseQtPlatform();
    const huemill::FontConfigurationLoad fontConfiguration(huemill::qtEnvironmentSettled());
    const auto application = huemill::createApplication(argc, argv);
    const huemill::FontDatabaseLoad fontDatabase(fontConfiguration);
    const huemill::SessionBusConnection sessionBus;

    huemill::QtPlatform platform(huemill::codePageOfEnvironment());
    huemill::ProgramWindow program(platform);
    QIcon icon(QStringLiteral(":/huemill-32.xpm"));
    icon.addFile(QStringLiteral(":/huemill.svg"));
    QApplication::setWindowIcon(icon);
    program.window.setWindowIcon(icon);
    program.window.show();
    return application->exec();
}
