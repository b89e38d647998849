// The real main window for the benchmarks that drive Qt: shown on the X server named by DISPLAY,
// or on the offscreen platform when there is none, with a platform whose file dialogs answer
// with a path set beforehand and whose message boxes are recorded instead of shown, so that a
// benchmark never waits for a user. waitForPaint processes events until the window has painted,
// settle until it has painted whatever there was to paint, waitUntilIdle until the program has
// had nothing to do for a while, as its event loop would be after a user's action.
#pragma once

#include "app/qt_application.h"
#include "qt/desktop/qt_desktop.h"
#include "qt/program_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace huemill::bench {

// The application as the program creates it, on the offscreen platform when there is no X
// display to run on.
inline std::unique_ptr<QApplication> createBenchApplication(int& argc, char** argv) {
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    chooseQtPlatform();
    return createApplication(argc, argv);
}

// The desktop with the file dialogs answered and the boxes' messages kept, so that a benchmark
// runs unattended; the colour chooser and the clipboard are the desktop's own.
class BenchPlatform final : public DesktopServices {
public:
    explicit BenchPlatform(CodePage codePage)
        : m_desktop(codePage) { }

    std::string nextFile;
    std::vector<Text> messages;

    std::optional<std::string> chooseFile(const FileDialogRequest&) override { return nextFile; }
    void showWarning(const Text& message) override { messages.push_back(message); }
    void showError(const Text&, const Text& message) override { messages.push_back(message); }
    void showFileError(
        const Text&, const Text& before, const std::string& fileName, const Text& after) override {
        messages.push_back(before + fileName + after);
    }
    std::optional<Color> chooseColor(Color preset, CustomColors& customColors) override {
        return m_desktop.chooseColor(preset, customColors);
    }
    void setClipboardText(const Text& text) override { m_desktop.setClipboardText(text); }

private:
    QtDesktop m_desktop;
};

// Counts every event the main thread delivers, to any object but the one it is told to leave out.
class EventCounter : public QObject {
public:
    explicit EventCounter(const QObject& leftOut)
        : m_leftOut(&leftOut) { }

    int events = 0;

protected:
    bool eventFilter(QObject* watched, QEvent*) override {
        events += watched != m_leftOut;
        return false;
    }

private:
    const QObject* m_leftOut;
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

    // Runs the event loop as the program runs it until a whole quiet period has passed without an
    // event: what an action left for later (timers, posted events, repaints, the questions a
    // screen reader asks back over the accessibility bus) has run too. The quiet periods cost no
    // processor time. Gives false when the program never went quiet within a few seconds, as it
    // would not with a timer of its own running.
    bool waitUntilIdle() {
        static constexpr int kQuietMs = 20;
        static constexpr qint64 kLongestMs = 5000;
        QEventLoop loop;
        QTimer check;
        check.setInterval(kQuietMs);
        EventCounter counter(check);
        QElapsedTimer waited;
        waited.start();
        int before = -1;
        bool quiet = false;
        QObject::connect(&check, &QTimer::timeout, [&] {
            quiet = counter.events == before;
            if (quiet || waited.elapsed() > kLongestMs)
                loop.quit();
            before = counter.events;
        });
        QApplication::instance()->installEventFilter(&counter);
        check.start();
        loop.exec();
        QApplication::instance()->removeEventFilter(&counter);
        return quiet;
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

    const CodePage codePage = codePageOfEnvironment();
    BenchPlatform platform { codePage };
    ProgramWindow program { platform, codePage };
    TForm1& form = program.program.form;
    MainWindow& window = program.window;
    PaintCounter paints;
    bool shown = false;
};

} // namespace huemill::bench
