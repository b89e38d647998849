// What a screen reader and a keyboard user get from the main window, the about box and the help
// viewer: a name for every widget the accessibility tree reaches, the role of each control's
// kind, labelled fields read by their labels, menu items read without their shortcuts and with
// their keys, Tab moving through the controls in the window's tab order, the arrow keys through
// the radio buttons and along the scroll bars.
#include "form/form1_layout.h"
#include "qt/about_box_widget.h"
#include "qt/desktop/help_viewer.h"
#include "qt/text/qt_text.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "ui/about_box.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QWheelEvent>
#include <map>

using namespace huemill;
using huemill::testing::ShownWindow;

namespace {

// Everything reachable from a window's accessible interface, as an assistive tool walks it.
// Table cells have no object of their own; a blank cell reads as nothing and is left out.
void collectReachable(QAccessibleInterface* node, QSet<QObject*>& reached) {
    if (!node || !node->object() || reached.contains(node->object()))
        return;
    reached.insert(node->object());
    for (int i = 0; i < node->childCount(); ++i)
        collectReachable(node->child(i), reached);
}

// A scroll area's own parts: its viewport, the holders of its scroll bars, and the scroll bars,
// which are read out by their role and direction.
bool isScrollAreaPart(const QObject* object) {
    for (; object; object = object->parent()) {
        if (object->objectName().startsWith(QStringLiteral("qt_scrollarea_")))
            return true;
    }
    return false;
}

// The widgets a screen reader can reach that it cannot name, as "class 'object name'".
QStringList unnamedIn(QWidget& window) {
    QSet<QObject*> reached;
    collectReachable(QAccessible::queryAccessibleInterface(&window), reached);
    QStringList unnamed;
    for (QObject* object : reached) {
        if (!isScrollAreaPart(object)
            && QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name).isEmpty())
            unnamed << QStringLiteral("%1 '%2'").arg(
                object->metaObject()->className(), object->objectName());
    }
    return unnamed;
}

// The widgets a screen reader would read by the name the code gives a control, as "class 'name'".
QStringList readByInternalNames(QWidget& window) {
    QSet<QObject*> reached;
    collectReachable(QAccessible::queryAccessibleInterface(&window), reached);
    QSet<QString> internal;
    for (QObject* object : reached)
        internal.insert(object->objectName());
    internal.remove(QString());
    QStringList named;
    for (QObject* object : reached) {
        const QString name = QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
        if (internal.contains(name))
            named << QStringLiteral("%1 '%2'").arg(object->metaObject()->className(), name);
    }
    return named;
}

// The control that has the focus: the combo box's typing field stands for the combo box.
QString focusedControl() {
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty())
            return widget->objectName();
    }
    return {};
}

QStringList tabThrough(Qt::KeyboardModifiers modifiers) {
    QStringList visited { focusedControl() };
    for (int step = 0; step < 30; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        if (focusedControl() == visited.first())
            return visited;
        visited << focusedControl();
    }
    return visited;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ShownWindow> m_shown;

private slots:
    void init() { m_shown = std::make_unique<ShownWindow>(); }
    void cleanup() { m_shown.reset(); }

    void everyWidgetOfTheMainWindowHasAName() {
        m_shown->makeEveryWidget();
        QCOMPARE(unnamedIn(m_shown->window), QStringList());
        QCOMPARE(readByInternalNames(m_shown->window), QStringList());
        // Every control and menu of the program is among the widgets walked.
        QSet<QObject*> reached;
        collectReachable(QAccessible::queryAccessibleInterface(&m_shown->window), reached);
        for (QWidget* widget : m_shown->window.findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
                QVERIFY2(reached.contains(widget), qPrintable(name));
        }
    }

    void everyWidgetOfTheAboutBoxHasAName() {
        TAboutBox model { m_shown->app };
        AboutBoxWidget box { model, &m_shown->window };
        QCOMPARE(unnamedIn(box), QStringList());
        QCOMPARE(readByInternalNames(box), QStringList());
        QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Name),
            QStringLiteral("About"));
        QCOMPARE(box.findChildren<QWidget*>().size(), 8);
    }

    void everyWidgetOfTheHelpViewerHasAName() {
        HelpViewer viewer { nullptr };
        QCOMPARE(unnamedIn(viewer), QStringList());
    }

    void fieldsAreReadByTheirLabels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("Rval") << "Rval"
                              << "R:";
        QTest::newRow("gScrollBar1") << "gScrollBar1"
                                     << "G:";
        QTest::newRow("Edit1") << "Edit1"
                               << "Hex Value:";
        QTest::newRow("ComboBox1") << "ComboBox1"
                                   << "Custom Color Name:";
        QTest::newRow("ScrollBar1") << "ScrollBar1"
                                    << "Factor";
        QTest::newRow("SetClrBtn") << "SetClrBtn"
                                   << "Set The Color";
        QTest::newRow("Options1") << "Options1"
                                  << "Options";
    }
    void fieldsAreReadByTheirLabels() {
        QFETCH(QString, name);
        QFETCH(QString, label);
        m_shown->makeEveryWidget();
        QWidget* widget = m_shown->widget(name.toLatin1().constData());
        QVERIFY(widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), label);
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QCOMPARE(combo->lineEdit()->accessibleName(), label);
            // The name box keeps its name whatever it holds; what it holds is its value.
            m_shown->form.ComboBox1.setText("Sky");
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
            QCOMPARE(node->text(QAccessible::Name), label);
            QCOMPARE(node->text(QAccessible::Value), QStringLiteral("Sky"));
        }
    }

    // Tab runs through the tab stops that are shown and enabled, and Shift+Tab runs back.
    void tabFollowsTheTabOrder_data() {
        QTest::addColumn<bool>("listsAndFactorOn");
        QTest::addColumn<QStringList>("order");
        // Of the radio buttons, as of any radio group, only the checked one is a tab stop.
        QTest::newRow("at start") << false
                                  << QStringList { "SetClrBtn", "Rval", "Gval", "Bval", "Button1",
                                         "RadioButton1" };
        QTest::newRow("lists and factor on")
            << true
            << QStringList { "SetClrBtn", "Rval", "Gval", "Bval", "ComboBox1", "Edit3", "Button1",
                   "AddToLstBtn", "RadioButton1" };
    }
    void tabFollowsTheTabOrder() {
        QFETCH(bool, listsAndFactorOn);
        QFETCH(QStringList, order);
        if (listsAndFactorOn) {
            m_shown->form.EnableLists1.userClick();
            m_shown->form.Button1.userClick();
        }
        m_shown->widget("SetClrBtn")->setFocus();
        QCOMPARE(tabThrough(Qt::NoModifier), order);
        QStringList backwards { order.first() };
        for (qsizetype i = order.size() - 1; i > 0; --i)
            backwards << order[i];
        QCOMPARE(tabThrough(Qt::ShiftModifier), backwards);
    }

    // Every control of the window is told with the role of its kind, and a name.
    void everyControlHasTheRoleOfItsKind() {
        const std::map<ControlKind, QAccessible::Role> roles {
            { ControlKind::Panel, QAccessible::Pane },
            { ControlKind::GroupBox, QAccessible::Grouping },
            { ControlKind::Shape, QAccessible::Graphic },
            { ControlKind::Label, QAccessible::StaticText },
            { ControlKind::EditBox, QAccessible::EditableText },
            { ControlKind::ComboBox, QAccessible::ComboBox },
            { ControlKind::ScrollBar, QAccessible::ScrollBar },
            { ControlKind::Button, QAccessible::Button },
            { ControlKind::RadioButton, QAccessible::RadioButton },
            { ControlKind::StringGrid, QAccessible::Table },
        };
        QStringList wrong;
        m_shown->makeEveryWidget();
        for (const ControlLayout& layout : form1Layout().controls) {
            QWidget* widget = m_shown->widget(std::string(layout.name).c_str());
            QVERIFY2(widget, layout.name.data());
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
            if (node->role() != roles.at(layout.kind) || node->text(QAccessible::Name).isEmpty())
                wrong << QStringLiteral("%1: role %2, name '%3'")
                             .arg(widget->objectName())
                             .arg(node->role())
                             .arg(node->text(QAccessible::Name));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

    // A menu item is read by its caption; its shortcut is told as its key binding, and as its
    // accelerator where it has one, its access key otherwise (also while it is disabled).
    void menuItemsAreReadWithoutTheirShortcuts_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("keyBinding");
        QTest::addColumn<QString>("accelerator");
        QTest::newRow("Exit1") << "Exit1"
                               << "Exit"
                               << "Ctrl+X"
                               << "Ctrl+X";
        QTest::newRow("Copy1") << "Copy1"
                               << "Copy to Clipboard"
                               << "Ctrl+C"
                               << "Ctrl+C";
        QTest::newRow("Contents1") << "Contents1"
                                   << "Contents"
                                   << "F1"
                                   << "F1";
        QTest::newRow("Open1") << "Open1"
                               << "Load List"
                               << ""
                               << "Alt+L";
        QTest::newRow("Save1") << "Save1"
                               << "Save List"
                               << ""
                               << "Alt+S";
    }
    void menuItemsAreReadWithoutTheirShortcuts() {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QFETCH(QString, keyBinding);
        QFETCH(QString, accelerator);
        auto* action = m_shown->window.findChild<QAction*>(item);
        QVERIFY(action);
        auto* menu = qobject_cast<QMenu*>(action->associatedObjects().value(0));
        QVERIFY(menu);
        // The item as a screen reader reaches it, through its menu.
        QAccessibleInterface* menuNode = QAccessible::queryAccessibleInterface(menu);
        QAccessibleInterface* node = nullptr;
        for (int i = 0; i < menuNode->childCount(); ++i) {
            if (menuNode->child(i)->object() == action)
                node = menuNode->child(i);
        }
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::MenuItem);
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(node->text(QAccessible::Accelerator), accelerator);
        QAccessibleActionInterface* actions = node->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            keyBinding.isEmpty() ? QStringList() : QStringList { keyBinding });
        QCOMPARE(node->parent()->object(), menu);
    }

    // On a focused bar, Right and Down move one step up, Left and Up one step down, each press
    // once; the wheel keeps Qt's direction (down: up the range).
    void arrowKeysMoveTheScrollBarsTheWayTheyPoint_data() {
        QTest::addColumn<QString>("bar");
        for (const char* bar : { "RScrollBar1", "gScrollBar1", "bScrollBar1", "ScrollBar1" })
            QTest::newRow(bar) << bar;
    }
    void arrowKeysMoveTheScrollBarsTheWayTheyPoint() {
        QFETCH(QString, bar);
        m_shown->form.Button1.userClick(); // the factor bar is enabled in factor mode
        ScrollBar& model = m_shown->form.Form1.control<ScrollBar>(bar.toStdString());
        int changes = 0;
        model.onChange = [&changes, handler = model.onChange] {
            ++changes;
            handler();
        };
        model.setPosition(model.min() + 20);
        changes = 0;
        auto* widget = m_shown->widget<QScrollBar>(bar.toLatin1().constData());
        QVERIFY(widget->isEnabled());
        widget->setFocus();
        QCOMPARE(QApplication::focusWidget(), widget);
        const int start = model.position();
        const std::pair<Qt::Key, int> presses[] = { { Qt::Key_Right, 1 }, { Qt::Key_Down, 2 },
            { Qt::Key_Left, 1 }, { Qt::Key_Up, 0 }, { Qt::Key_Left, -1 } };
        int expectedChanges = 0;
        for (const auto& [key, offset] : presses) {
            QTest::keyClick(widget, key);
            ++expectedChanges;
            QCOMPARE(model.position(), start + offset);
            QCOMPARE(widget->value(), model.position());
            QCOMPARE(changes, expectedChanges);
        }
        const QPoint middle = widget->rect().center();
        QWheelEvent wheel(middle, widget->mapToGlobal(middle), {}, { 0, -120 }, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &wheel);
        // One notch down: three lines up the range, in one change.
        QCOMPARE(model.position(), start - 1 + 3);
        QCOMPARE(changes, expectedChanges + 1);
    }

    // The arrow keys move the check among the radio buttons, as in any radio group; each move
    // is one click of the button moved to, and the model decides the marks.
    void arrowKeysMoveTheCheckAmongTheRadioButtons() {
        std::map<std::string, int> clicks;
        for (RadioButton* button : { &m_shown->form.RadioButton1, &m_shown->form.RadioButton2,
                 &m_shown->form.RadioButton3 }) {
            button->onClick = [&clicks, button, handler = button->onClick] {
                ++clicks[button->name()];
                handler();
            };
        }
        const auto checkedButtons = [this] {
            QStringList checked;
            for (const char* name : { "RadioButton1", "RadioButton2", "RadioButton3" }) {
                if (m_shown->widget<QRadioButton>(name)->isChecked())
                    checked << QString::fromLatin1(name);
            }
            return checked;
        };
        m_shown->widget("RadioButton1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusedControl(), QStringLiteral("RadioButton2"));
        QCOMPARE(m_shown->form.state.activeTarget, 2);
        QCOMPARE(checkedButtons(), QStringList { "RadioButton2" });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(m_shown->form.state.activeTarget, 3);
        QCOMPARE(checkedButtons(), QStringList { "RadioButton3" });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(focusedControl(), QStringLiteral("RadioButton1"));
        QCOMPARE(m_shown->form.state.activeTarget, 1);
        QCOMPARE(checkedButtons(), QStringList { "RadioButton1" });
        // Space on the checked button changes nothing.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(checkedButtons(), QStringList { "RadioButton1" });
        QCOMPARE(clicks,
            (std::map<std::string, int> {
                { "RadioButton1", 1 }, { "RadioButton2", 2 }, { "RadioButton3", 1 } }));
        // The model's marks, set from code, are shown whatever Qt's grouping would do.
        m_shown->form.RadioButton2.setChecked(true);
        QCOMPARE(checkedButtons(), QStringList { "RadioButton2" });
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
