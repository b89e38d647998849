// The main window at start: every control's place, size and parent against the window's required
// layout, written out here once rather than read from the table the widgets are built from; its
// text, visibility, enabled state, hint and tab stop against that table; the window's size, place
// and frame; the menu bar's captions, shortcuts and states.
#include "form/form1_layout.h"
#include "window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

using namespace huemill;
using huemill::testing::ShownWindow;

namespace {

// Where each control of the main window must be: its parent, then left, top, width and height in
// pixels within the parent's client area.
struct RequiredPlace {
    // Both the Qt object name the widget is looked up by and the tag of its data row, so a failure
    // report names the control.
    const char* name;
    // "Form1" here stands for the window's client area, whose widget is really named Form1Client;
    // controlInItsRequiredPlace translates it. Other parents are given by their own object name.
    const char* parent;
    QRect geometry;
};

// The order of rows carries no meaning, but each control in the layout needs exactly one row:
// everyControlHasARequiredPlace compares the two sets of names.
const RequiredPlace kRequiredPlaces[] = {
    { "Panel1", "Form1", { 0, 0, 289, 337 } },
    { "Shape1", "Panel1", { 8, 165, 273, 70 } },
    { "Label6", "Panel1", { 16, 261, 70, 16 } },
    { "Label8", "Panel1", { 11, 96, 14, 16 } },
    { "Label9", "Panel1", { 11, 120, 14, 16 } },
    { "Label10", "Panel1", { 11, 144, 14, 16 } },
    { "Label1", "Panel1", { 15, 283, 133, 16 } },
    { "Label2", "Panel1", { 12, 166, 253, 24 } },
    { "Label3", "Panel1", { 10, 190, 241, 45 } },
    { "Shape2", "Panel1", { 195, 261, 79, 16 } },
    { "ComboBox1", "Panel1", { 8, 304, 273, 24 } },
    { "RScrollBar1", "Panel1", { 88, 98, 193, 17 } },
    { "gScrollBar1", "Panel1", { 88, 121, 193, 17 } },
    { "bScrollBar1", "Panel1", { 88, 144, 193, 17 } },
    { "GroupBox1", "Panel1", { 8, 7, 129, 81 } },
    { "ScrollBar1", "Panel1", { 66, 237, 172, 16 } },
    { "Edit3", "Panel1", { 240, 237, 43, 19 } },
    { "Button1", "Panel1", { 9, 237, 52, 22 } },
    { "Edit1", "Form1", { 96, 261, 89, 22 } },
    { "Rval", "Form1", { 32, 93, 49, 22 } },
    { "Gval", "Form1", { 32, 117, 49, 22 } },
    { "Bval", "Form1", { 32, 141, 49, 22 } },
    { "StringGrid1", "Form1", { 296, 0, 249, 329 } },
    { "SetClrBtn", "Form1", { 149, 6, 126, 22 } },
    { "CloseBtn", "Form1", { 202, 279, 65, 19 } },
    { "ViewLstBtn", "Form1", { 149, 72, 126, 22 } },
    { "AddToLstBtn", "Form1", { 149, 28, 126, 22 } },
    { "DelFrLstBtn", "Form1", { 149, 50, 126, 22 } },
    { "RadioButton1", "Form1", { 16, 24, 97, 17 } },
    { "RadioButton2", "Form1", { 16, 42, 113, 17 } },
    { "RadioButton3", "Form1", { 16, 60, 113, 17 } },
};

// Finds the text by trying the widget classes that have one. A combo box or a table matches none
// of them and gives a null string, which compares equal to an empty one, so the layout's text for
// such a control must be empty.
QString shownText(QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(&widget))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(&widget))
        return group->title();
    return {};
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so focus moved
    // or state changed by one case cannot reach the next.
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->makeEveryWidget();
    }
    // Runs after failed cases too. Destroying the window here, before the next init, keeps two
    // from existing at once: the assignment in init would build the new one before deleting the
    // old.
    void cleanup() { m_shown.reset(); }

    // Qt Test pairs this with the function of the same name without _data and runs that once per
    // row. Streaming a const char* stores a QString, as the columns declare.
    void controlInItsRequiredPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        for (const RequiredPlace& place : kRequiredPlaces)
            QTest::newRow(place.name) << place.name << place.parent << place.geometry;
    }
    void controlInItsRequiredPlace() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QWidget* widget = m_shown->widget(name.toLatin1().constData());
        // A failed check returns from the function, so a control that was not found is reported
        // here and never dereferenced below.
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        // A control placed directly on the form has the client widget as its parent: Edit1 expects
        // Form1Client, while Label6 expects Panel1 unchanged.
        QCOMPARE(widget->parentWidget()->objectName(),
            parent == QLatin1String("Form1") ? QStringLiteral("Form1Client") : parent);
    }

    // Closes the gap left by the test above, which walks only the required table and would miss a
    // control added to the layout alone. Both lists are sorted because their orders may differ; a
    // name listed twice on one side fails as well, since the lengths then differ.
    void everyControlHasARequiredPlace() {
        QStringList required;
        for (const RequiredPlace& place : kRequiredPlaces)
            required << place.name;
        QStringList built;
        for (const ControlLayout& layout : form1Layout().controls)
            built << QString::fromUtf8(layout.name.data(), qsizetype(layout.name.size()));
        required.sort();
        built.sort();
        QCOMPARE(built, required);
    }

    void controlAtStart_data() {
        QTest::addColumn<QString>("name");
        // newRow and the one-argument fromUtf8 read up to a null character, so the layout's names
        // have to be null-terminated, as string literals are.
        for (const ControlLayout& layout : form1Layout().controls)
            QTest::newRow(layout.name.data()) << QString::fromUtf8(layout.name.data());
    }
    void controlAtStart() {
        QFETCH(QString, name);
        const ControlLayout& layout = form1Layout().control(name.toStdString());
        QWidget* widget = m_shown->widget(name.toLatin1().constData());
        QVERIFY(widget);
        // The grid lies wholly beyond the window's right edge: nothing of it shows, and it is
        // hidden from the accessibility tree too.
        const bool inside = widget->parentWidget()->rect().intersects(widget->geometry());
        // isVisible is also false when an ancestor is hidden, so this relies on the window being
        // shown. For the grid, the left edge at 296 lies outside a client area 291 wide, so false
        // is expected whatever the layout says.
        QCOMPARE(widget->isVisible(), layout.visible && inside);
        QCOMPARE(widget->isEnabled(), layout.enabled);
        // The layout holds its text and hints in the application's code page, so they are
        // converted before being compared with Qt's strings.
        QCOMPARE(shownText(*widget), toQt(m_shown->app.codePage(), layout.text));
        QCOMPARE(widget->toolTip(), toQt(m_shown->app.codePage(), layout.hint));
        // Holds even for controls without text of their own, which a screen reader could not
        // otherwise announce.
        QCOMPARE(widget->accessibleName().isEmpty(), false);
        // Tests the one bit rather than the whole policy, because StrongFocus and WheelFocus
        // include TabFocus too.
        const bool tabStop = (widget->focusPolicy() & Qt::TabFocus) != 0;
        // These kinds must never take the focus by Tab, even if their layout entry has tabStop
        // set.
        const bool container = layout.kind == ControlKind::Panel
            || layout.kind == ControlKind::GroupBox || layout.kind == ControlKind::Label
            || layout.kind == ControlKind::Shape;
        QCOMPARE(tabStop, layout.tabStop && !container);
    }

    void windowAtStart() {
        MainWindow& window = m_shown->window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Huemill - Final Beta"));
        // The central widget is measured, so the menu bar and the window frame are not part of
        // this size.
        QCOMPARE(window.centralWidget()->size(), QSize(291, 338));
        QCOMPARE(window.pos(), QPoint(28, 27));
        // Equal limits leave the user no size to drag to, which is how a fixed-size window is
        // expressed in Qt.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QCOMPARE(QApplication::focusWidget(), m_shown->widget("SetClrBtn"));
        // The grid lies beyond the client area's right edge.
        QVERIFY(
            !window.centralWidget()->rect().intersects(m_shown->widget("StringGrid1")->geometry()));
    }

    void tabOrderFollowsTheLayout() {
        // From the focus on SetClrBtn, Tab visits the controls that are tab stops, shown and
        // enabled, in the layout's order with the panel's controls in the panel's place.
        QStringList visited;
        // The name is recorded before Tab is pressed, so the first entry is the control focused at
        // start and five key presses lead to the sixth. Where the last Tab lands is not checked.
        for (int i = 0; i < 6; ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited,
            QStringList({ "SetClrBtn", "Rval", "Gval", "Bval", "Button1", "RadioButton1" }));
    }

    void menuItemAtStart_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("checked");
        QTest::newRow("Open1") << "File1"
                               << "Open1"
                               << "&Load List"
                               << "" << true << false;
        // The one item expected to be disabled at start; the other rows all expect an enabled
        // item.
        QTest::newRow("Save1") << "File1"
                               << "Save1"
                               << "&Save List"
                               << "" << false << false;
        QTest::newRow("Exit1") << "File1"
                               << "Exit1"
                               << "E&xit"
                               << "Ctrl+X" << true << false;
        QTest::newRow("Copy1") << "Edit2"
                               << "Copy1"
                               << "&Copy to Clipboard"
                               << "Ctrl+C" << true << false;
        QTest::newRow("RollUp1") << "Options1"
                                 << "RollUp1"
                                 << "&Roll Up"
                                 << "" << true << false;
        QTest::newRow("StayonTop1") << "Options1"
                                    << "StayonTop1"
                                    << "Stay on &Top"
                                    << "" << true << false;
        QTest::newRow("DisableHints1") << "Options1"
                                       << "DisableHints1"
                                       << "Disable &Hints"
                                       << "" << true << false;
        QTest::newRow("EnableLists1") << "Options1"
                                      << "EnableLists1"
                                      << "Enable &Lists"
                                      << "" << true << false;
        QTest::newRow("Contents1") << "Help1"
                                   << "Contents1"
                                   << "&Contents"
                                   << "F1" << true << false;
        QTest::newRow("About1") << "Help1"
                                << "About1"
                                << "&About"
                                << "" << true << false;
    }
    void menuItemAtStart() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, enabled);
        QFETCH(bool, checked);
        // The action is then searched for under this menu, not the whole window, so an item
        // attached to the wrong menu fails.
        auto* popup = m_shown->window.menuBar()->findChild<QMenu*>(menu);
        QVERIFY(popup);
        auto* action = popup->findChild<QAction*>(name);
        QVERIFY(action);
        // Being a child object does not put an action in a menu; only those in actions() are
        // displayed.
        QVERIFY(popup->actions().contains(action));
        // Qt shows what follows a tab in the menu's shortcut column, so Exit1 expects "E&xit", a
        // tab, then "Ctrl+X". Without a shortcut there must be no tab either.
        const QString text = shortcut.isEmpty() ? caption : caption + u'\t' + shortcut;
        QCOMPARE(action->text(), text);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isChecked(), checked);
    }

    // Compared in order, so this also fixes the menus' sequence along the bar.
    void menuBarCaptions() {
        QStringList captions;
        for (QAction* action : m_shown->window.menuBar()->actions())
            captions << action->text();
        QCOMPARE(captions, QStringList({ "&File", "&Edit", "&Options", "&Help" }));
    }

private:
    // Null outside the span from init to cleanup.
    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
