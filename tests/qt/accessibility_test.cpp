// What a screen reader and a keyboard user get from the main window, the about box and the help
// viewer: a name for every widget the accessibility tree reaches, labelled fields read by their
// labels, and Tab and the arrow keys moving through the controls in the window's tab order.
#include "ui/qt/about_box_widget.h"
#include "ui/qt/help_viewer.h"
#include "ui/qt/qt_text.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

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
        QCOMPARE(unnamedIn(m_shown->window), QStringList());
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
        QWidget* widget = m_shown->widget(name.toLatin1().constData());
        QVERIFY(widget);
        QCOMPARE(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), label);
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            QCOMPARE(combo->lineEdit()->accessibleName(), label);
    }

    // Tab runs through the tab stops that are shown and enabled, and Shift+Tab runs back.
    void tabFollowsTheTabOrder_data() {
        QTest::addColumn<bool>("listsAndFactorOn");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("at start") << false
                                  << QStringList { "SetClrBtn", "Rval", "Gval", "Bval", "Button1",
                                         "RadioButton1", "RadioButton2", "RadioButton3" };
        QTest::newRow("lists and factor on")
            << true
            << QStringList { "SetClrBtn", "Rval", "Gval", "Bval", "ComboBox1", "Edit3", "Button1",
                   "AddToLstBtn", "RadioButton1", "RadioButton2", "RadioButton3" };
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

    // The arrow keys move between the radio buttons; Space checks the one with the focus.
    void arrowKeysMoveBetweenTheRadioButtons() {
        auto* first = m_shown->widget<QRadioButton>("RadioButton1");
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Down);
        QCOMPARE(focusedControl(), QStringLiteral("RadioButton2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(focusedControl(), QStringLiteral("RadioButton3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(m_shown->form.state.activeTarget, 3);
        QVERIFY(!first->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(focusedControl(), QStringLiteral("RadioButton2"));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
