// Menu shortcuts before the focused control: every key pressed in the main window, whatever
// widget has the focus, is offered first to Window::userShortcut as text such as "Ctrl+C" or
// "F1"; when it is a menu item's shortcut, no widget sees the key (so an edit box does not copy
// or cut on its own, not even when the item is disabled). The combo box's drop-down list is a
// window of its own but part of the main window for this: its keys are offered first too. Keys in
// menus and dialogs, which are other windows, are left alone.
#pragma once

#include "toolkit/window.h"

#include <QObject>

class QKeyEvent;
class QWidget;

namespace huemill {

class ShortcutRouter : public QObject {
public:
    // Watches the whole application for keys that reach windowWidget or its children.
    ShortcutRouter(Window& window, QWidget& windowWidget);
    ~ShortcutRouter() override;

    // The key as the menu items spell their shortcuts, or empty for a lone modifier.
    Text shortcutText(const QKeyEvent& event) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The combo box drop-down list window the widget lies in, when that box is in the window.
    QWidget* listPopupOf(QWidget& widget) const;

    Window& m_window;
    QWidget& m_windowWidget;
};

} // namespace huemill
