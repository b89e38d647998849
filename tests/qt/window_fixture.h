// The program's main window on the real Qt platform, started as the program starts it, shown and
// active, for tests that drive it through its widgets; and a watcher that answers the modal boxes
// the program opens, and a field's right-click menu opened and chosen from.
#pragma once

#include "form/form1_layout.h"
#include "form/form1_sizes.h"
#include "qt/desktop/qt_desktop.h"
#include "qt/program_window.h"
#include "qt/text/qt_text.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace huemill::testing {

// In the code page given, Windows-1252 unless a test of another language chooses its own.
struct ShownWindow {
    explicit ShownWindow(CodePage codePage = *findCodePage(1252))
        : platform(codePage) {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    template<typename Widget = QWidget> Widget* widget(const char* name) {
        return window.findChild<Widget*>(QString::fromLatin1(name));
    }

    // Makes the widgets that wait to be first shown (the hidden controls', and the full list's
    // table beyond the window's edge) by showing them, then puts the window back as it was.
    void makeEveryWidget() {
        std::vector<Control*> hidden;
        for (const ControlLayout& layout : form1Layout().controls) {
            Control& control = form.Form1.control(layout.name);
            if (!control.visible()) {
                hidden.push_back(&control);
                control.setVisible(true);
            }
        }
        const int width = form.Form1.width();
        form.Form1.setWidth(form1_sizes::kFullListWidth);
        form.Form1.setWidth(width);
        for (Control* control : hidden)
            control->setVisible(false);
    }

    QtDesktop platform;
    ProgramWindow program { platform, platform.codePage() };
    Application& app = program.program.app;
    TForm1& form = program.program.form;
    MainWindow& window = program.window;
};

// Opens a field's right-click menu as a right click near its left end does; null when none opens.
// Drags a text over a widget and drops it at a point, as a drag from another program does; gives
// the action the widget took the drop with (none where it refused it).
inline Qt::DropAction dropText(
    QWidget& target, QPoint at, const QString& text, Qt::DropAction action = Qt::CopyAction) {
    QMimeData dropped;
    dropped.setText(text);
    QDragEnterEvent enter(at, action, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDragMoveEvent move(at, action, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &move);
    QDropEvent drop(at, action, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.dropAction();
}

inline QMenu* openContextMenu(QWidget* field) {
    field->setFocus();
    const QPoint at(4, field->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Chooses the item of that caption from a field's right-click menu.
inline void chooseFromContextMenu(QWidget* field, const QString& caption) {
    QMenu* menu = openContextMenu(field);
    QVERIFY(menu);
    for (QAction* item : menu->actions()) {
        if (item->text() == caption) {
            item->trigger();
            menu->close();
            return;
        }
    }
    QFAIL(qPrintable(caption));
}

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
