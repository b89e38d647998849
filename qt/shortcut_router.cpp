#include "qt/shortcut_router.h"

#include "qt/text/qt_text.h"

#include <QApplication>
#include <QComboBox>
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

Text ShortcutRouter::shortcutText(const QKeyEvent& event) const {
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
    // The keypad flag would be spelt into the text: Ctrl with the keypad's 5 has to give "Ctrl+5",
    // not "Ctrl+Num+5".
    const QKeyCombination combination(
        event.modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(event.key()));
    // A key the code page cannot name is no menu's shortcut.
    return fromQt(
        m_window.codePage(), QKeySequence(combination).toString(QKeySequence::PortableText))
        .value_or(Text());
}

QWidget* ShortcutRouter::listPopupOf(QWidget& widget) const {
    QWidget* popup = widget.window();
    // The list's window is a pop-up whose parent widget is the combo box itself; a menu is a
    // pop-up too, but fails the cast.
    if (popup == &m_windowWidget || popup->windowType() != Qt::Popup || !popup->parentWidget()
        || !qobject_cast<QComboBox*>(popup->parentWidget()))
        return nullptr;
    return popup->parentWidget()->window() == &m_windowWidget ? popup : nullptr;
}

bool ShortcutRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto& widget = static_cast<QWidget&>(*watched);
    QWidget* popup = listPopupOf(widget);
    if (widget.window() != &m_windowWidget && !popup)
        return false;
    const Text shortcut = shortcutText(*static_cast<QKeyEvent*>(event));
    if (shortcut.empty() || !m_window.userShortcut(shortcut))
        return false;
    // A menu command ends the drop-down, as a click outside the list would.
    if (popup && popup->isVisible())
        static_cast<QComboBox*>(popup->parentWidget())->hidePopup();
    return true;
}

} // namespace huemill
