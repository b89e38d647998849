/*
 * Turns key presses in one window into menu shortcuts before the focused widget gets them. The
 * router filters the events of the whole application, writes each key press of its own window as
 * portable text, and swallows it when the window reports a matching menu item.
 */
#include "shortcut_router.h"

#include "qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

namespace huemill {

ShortcutRouter::ShortcutRouter(Window& window, QWidget& windowWidget)
    : QObject(&windowWidget)
    , m_window(window)
    , m_windowWidget(windowWidget) {
    qApp->installEventFilter(this);
}

ShortcutRouter::~ShortcutRouter() {
    qApp->removeEventFilter(this);
}

Text ShortcutRouter::shortcutText(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Control:
    case Qt::Key_Shift:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_unknown:
        return {};
    default:
        break;
    }
    // Without the keypad flag, Ctrl with 5 on the number pad gives the same "Ctrl+5" as the main
    // row.
    const QKeyCombination combination(
        event.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(event.key()));
    return fromQt(QKeySequence(combination).toString(QKeySequence::PortableText));
}

bool ShortcutRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // Key presses in other top-level windows, such as dialogs, pass through untouched.
    if (static_cast<QWidget*>(watched)->window() != &m_windowWidget)
        return false;
    const Text shortcut = shortcutText(*static_cast<QKeyEvent*>(event));
    return !shortcut.empty() && m_window.userShortcut(shortcut);
}

} // namespace huemill
