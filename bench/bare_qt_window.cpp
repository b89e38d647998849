// The yardstick for start-up: the least Qt Widgets program with a window like Huemill's, a main
// window with a menu bar, shown and left to the event loop.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt window"));
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.resize(291, 338);
    window.show();
    return application.exec();
}
