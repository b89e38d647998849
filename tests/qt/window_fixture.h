// The program's main window on the real Qt platform, shown and active, for tests that drive it
// through its widgets; and a watcher that answers the modal boxes the program opens.
#pragma once

#include "ui/qt/main_window.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/qt_text.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace huemill::testing {

struct ShownWindow {
    ShownWindow() {
        app.setTitle("Huemill - Final Beta");
        app.setHelpFile("HUEM.HLP");
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    template<typename Widget = QWidget> Widget* widget(const char* name) {
        return window.findChild<Widget*>(QString::fromLatin1(name));
    }

    QtPlatform platform;
    Application app { platform };
    TForm1 form { app };
    MainWindow window { form };
};

// Every short while, hands the modal widget on top (if any) to a handler, which must close it.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget&)> handler)
        : m_handler(std::move(handler)) {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++m_seen;
                m_handler(*modal);
            }
        });
        m_timer.start();
    }

    int seen() const { return m_seen; }

private:
    std::function<void(QWidget&)> m_handler;
    QTimer m_timer;
    int m_seen = 0;
};

} // namespace huemill::testing
