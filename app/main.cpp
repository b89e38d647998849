// Start-up: the application title and help file, the main window, the event loop.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Huemill - Final Beta"));
    window.show();
    return application.exec();
}
