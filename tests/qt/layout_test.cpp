// The main window at start against the layout table: every control's widget, place, size,
// parent, text, visibility, enabled state, hint and tab stop; the window's size, place and
// frame; the menu bar's captions, shortcuts and states.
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
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->makeEveryWidget();
    }
    void cleanup() { m_shown.reset(); }

    void controlAtStart_data() {
        QTest::addColumn<QString>("name");
        for (const ControlLayout& layout : form1Layout().controls)
            QTest::newRow(layout.name.data()) << QString::fromUtf8(layout.name.data());
    }
    void controlAtStart() {
        QFETCH(QString, name);
        const ControlLayout& layout = form1Layout().control(name.toStdString());
        QWidget* widget = m_shown->widget(name.toLatin1().constData());
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), QRect(layout.left, layout.top, layout.width, layout.height));
        const QString parentName = layout.parent == "Form1"
            ? QStringLiteral("Form1Client")
            : QString::fromUtf8(layout.parent.data());
        QCOMPARE(widget->parentWidget()->objectName(), parentName);
        // The grid lies wholly beyond the window's right edge: nothing of it shows, and it is
        // hidden from the accessibility tree too.
        const bool inside = widget->parentWidget()->rect().intersects(widget->geometry());
        QCOMPARE(widget->isVisible(), layout.visible && inside);
        QCOMPARE(widget->isEnabled(), layout.enabled);
        QCOMPARE(shownText(*widget), toQt(layout.text));
        QCOMPARE(widget->toolTip(), toQt(layout.hint));
        QCOMPARE(widget->accessibleName().isEmpty(), false);
        const bool tabStop = (widget->focusPolicy() & Qt::TabFocus) != 0;
        const bool container = layout.kind == ControlKind::Panel
            || layout.kind == ControlKind::GroupBox || layout.kind == ControlKind::Label
            || layout.kind == ControlKind::Shape;
        QCOMPARE(tabStop, layout.tabStop && !container);
    }

    void windowAtStart() {
        MainWindow& window = m_shown->window;
        QCOMPARE(window.windowTitle(), QStringLiteral("Huemill - Final Beta"));
        QCOMPARE(window.centralWidget()->size(), QSize(291, 338));
        QCOMPARE(window.pos(), QPoint(28, 27));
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
        auto* popup = m_shown->window.menuBar()->findChild<QMenu*>(menu);
        QVERIFY(popup);
        auto* action = popup->findChild<QAction*>(name);
        QVERIFY(action);
        QVERIFY(popup->actions().contains(action));
        const QString text = shortcut.isEmpty() ? caption : caption + u'\t' + shortcut;
        QCOMPARE(action->text(), text);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isChecked(), checked);
    }

    void menuBarCaptions() {
        QStringList captions;
        for (QAction* action : m_shown->window.menuBar()->actions())
            captions << action->text();
        QCOMPARE(captions, QStringList({ "&File", "&Edit", "&Options", "&Help" }));
    }

private:
    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
