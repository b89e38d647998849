/*
 * Describes single items of drop-down menus to Qt's accessibility layer. The factory pairs an
 * action with a menu that holds it, and MenuItemAccessible answers from those two live objects:
 * text and state from the action, place and visibility from the menu as well. Name and key both
 * come out of the action's one text, split at its tab. Presses come in through the action
 * interface, which interface_cast hands out.
 */
#include "qt/accessibility/menu_item_accessible.h"

#include "qt/widgets/control_view.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace huemill {
namespace {

// An action is not a widget, so there is no QAccessibleWidget to build on, and the window, parent,
// place and state are worked out here.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction& action, QMenu& menu)
        : m_action(&action)
        , m_menu(&menu) { }

    // Goes false once either object is destroyed; the methods that use both check it first.
    bool isValid() const override { return m_action && m_menu; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(m_menu);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        const QString shown = m_action->text();
        switch (kind) {
        case QAccessible::Name:
            // For "&Open\tCtrl+O" the part before the tab is "&Open", and the name is "Open".
            return plainCaption(shown.section(u'\t', 0, 0));
        case QAccessible::Accelerator:
            // "&Open" with no tab part gives the mnemonic Alt+O; with "\tCtrl+O" after it, Ctrl+O
            // is told instead.
            return shortcut().isEmpty()
                ? QKeySequence::mnemonic(shown).toString(QKeySequence::NativeText)
                : shortcut();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override {
        if (!isValid())
            return {};
        // The geometry is relative to the menu, so its corner is mapped to the screen while its
        // size stays as it is.
        const QRect place = m_menu->actionGeometry(m_action);
        return { m_menu->mapToGlobal(place.topLeft()), place.size() };
    }

    QAccessible::Role role() const override {
        return m_action && m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid())
            return state;
        // An item that is itself visible still counts as invisible while its menu is closed.
        state.invisible = !m_menu->isVisible() || !m_action->isVisible();
        state.focusable = true;
        state.focused = m_menu->activeAction() == m_action;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        return state;
    }

    // Qt reaches doAction and its kin only through this pointer. The static_cast matters: the
    // action interface is a second base, at another address than the first.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // A disabled item keeps its press, as Qt's own items do, so that its key is still told; the
    // press does nothing then.
    QStringList actionNames() const override {
        return isValid() && !m_action->isSeparator() ? QStringList { pressAction() }
                                                     : QStringList();
    }
    void doAction(const QString& name) override {
        // A press chooses the item as a click does, shortcut and all.
        if (isValid() && m_action->isEnabled() && name == pressAction())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction() || shortcut().isEmpty())
            return {};
        return { shortcut() };
    }

private:
    // Everything after the first tab, or empty when the text has none.
    QString shortcut() const { return m_action ? m_action->text().section(u'\t', 1) : QString(); }

    // QPointers turn null when their objects are destroyed, which is what isValid relies on.
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

// Items of drop-down menus only: an action that opens a menu from the bar is left to Qt.
QAccessibleInterface* describeMenuItem(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = static_cast<QAction*>(object);
    if (action->menu())
        return nullptr;
    // The associated objects may include widgets that are not menus; the first menu found becomes
    // the item's parent. An action in no menu falls through to null, which leaves it to other
    // factories.
    for (QObject* holder : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(holder))
            return new MenuItemAccessible(*action, *menu);
    }
    return nullptr;
}

} // namespace

void installMenuItemAccessibility() {
    QAccessible::installFactory(&describeMenuItem);
}

} // namespace huemill
