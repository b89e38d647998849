// The real main window for the benchmarks that drive Qt: shown on the X server named by DISPLAY,
// or on the offscreen platform when there is none, with a platform whose file dialogs answer
// with a path set beforehand and whose message boxes are recorded instead of shown, so that a
// benchmark never waits for a user. waitForPaint processes events until the window has painted,
// settle until it has painted whatever there was to paint.
#pragma once

#include "ui/qt/main_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <vector>

namespace huemill::bench {

// Before the QApplication exists: the platform and no OpenGL, as the program itself has it.
inline void chooseQtPlatform() {
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

class BenchPlatform : public QtPlatform {
public:
    std::string nextFile;
    std::vector<Text> messages;

    std::optional<std::string> chooseFile(const FileDialogRequest&) override { return nextFile; }
    void showWarning(const Text& message) override { messages.push_back(message); }
    void showError(const Text&, const Text& message) override { messages.push_back(message); }
};

// Counts the update requests the window's painting runs on; each one repaints what changed.
class PaintCounter : public QObject {
public:
    int requests = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest)
            ++requests;
        return false;
    }
};

struct BenchWindow {
    BenchWindow() {
        app.setTitle("Huemill - Final Beta");
        window.installEventFilter(&paints);
        window.show();
        shown = QTest::qWaitForWindowExposed(&window);
        waitForPaint();
    }

    // Processes events until a pass brings no further update request: whatever the last action
    // changed has been painted, and nothing is waited for when it changed nothing.
    void settle() {
        int before = 0;
        do {
            before = paints.requests;
            QApplication::processEvents();
        } while (paints.requests != before);
    }

    // Gives false when no paint came within a second.
    bool waitForPaint() {
        const int before = paints.requests;
        QElapsedTimer timer;
        timer.start();
        do
            QApplication::processEvents();
        while (paints.requests == before && timer.elapsed() < 1000);
        return paints.requests != before;
    }

    BenchPlatform platform;
    Application app { platform };
    TForm1 form { app };
    MainWindow window { form };
    PaintCounter paints;
    bool shown = false;
};

} // namespace huemill::bench
