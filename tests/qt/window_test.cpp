// The real window following its model: outer size to client area, stay on top, hints, focus
// and closing.
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/window.h"
#include "window_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>

using namespace huemill;
using huemill::testing::ShownWindow;

// Each test changes one side, the toolkit model under m_shown->form or the Qt widgets, and then
// reads the other side to see that it followed. Widgets are looked up by object name, which is the
// control's name in the layout; a null result means the widget has not been made yet.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test and every data row, so a size, flag or closed state left
    // by one cannot reach the next.
    void init() { m_shown = std::make_unique<ShownWindow>(); }
    // Destroys the window here, not in the next init(), where the new one would be built while the
    // old one still stood.
    void cleanup() { m_shown.reset(); }

    // The client area is the outer size less 1 in width and 42 in height, with the height stopping
    // at zero: 292 by 380 gives 291 by 338, while 220 by 38 would give a height of -4 and so gives
    // 0.
    void outerSizeMapsToTheClientArea_data() {
        QTest::addColumn<int>("outerWidth");
        QTest::addColumn<int>("outerHeight");
        QTest::addColumn<QSize>("client");
        QTest::newRow("rolled up") << 220 << 38 << QSize(219, 0);
        QTest::newRow("normal") << 292 << 380 << QSize(291, 338);
        QTest::newRow("full list view") << 560 << 380 << QSize(559, 338);
        QTest::newRow("below the menu bar's height") << 100 << 10 << QSize(99, 0);
    }
    void outerSizeMapsToTheClientArea() {
        QFETCH(int, outerWidth);
        QFETCH(int, outerHeight);
        QFETCH(QSize, client);
        MainWindow& window = m_shown->window;
        const QPoint place = window.pos();
        m_shown->form.Form1.setWidth(outerWidth);
        m_shown->form.Form1.setHeight(outerHeight);
        QCOMPARE(window.centralWidget()->size(), client);
        // The real window is its menu bar and client area together, so a client height of 0 still
        // leaves the menu bar showing.
        QCOMPARE(
            window.size(), QSize(client.width(), window.menuBar()->height() + client.height()));
        // Equal minimum and maximum sizes keep the user from resizing the window, so its size
        // comes from the model alone.
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QCOMPARE(window.pos(), place);
    }

    // The grid beyond the window's edge gets its widget when the window first widens over it.
    void theFullListViewShowsTheGrid() {
        QVERIFY(!m_shown->widget("StringGrid1"));
        m_shown->form.Form1.setWidth(560);
        QWidget* grid = m_shown->widget("StringGrid1");
        QVERIFY(grid);
        QWidget* client = m_shown->window.centralWidget();
        QVERIFY(client->rect().contains(grid->geometry()));
        QVERIFY(grid->isVisible());
        // The same pointer is asked again after narrowing: the grid's widget is hidden and kept,
        // not destroyed.
        m_shown->form.Form1.setWidth(291);
        QVERIFY(!grid->isVisible());
    }

    void stayOnTopKeepsTheWindowAndItsState() {
        MainWindow& window = m_shown->window;
        // Typed in before the flags change, so that the last check can tell that the edit box kept
        // its text through both changes.
        m_shown->form.Rval.setText("12");
        const QPoint place = window.pos();
        const QSize size = window.size();
        m_shown->form.Form1.setStayOnTop(true);
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        // Qt hides a window when setWindowFlags changes its flags, so it has to be shown again, at
        // the same place and size.
        QVERIFY(window.isVisible());
        QCOMPARE(window.pos(), place);
        QCOMPARE(window.size(), size);
        m_shown->form.Form1.setStayOnTop(false);
        QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.isVisible());
        QCOMPARE(window.pos(), place);
        QCOMPARE(m_shown->widget<QLineEdit>("Rval")->text(), QStringLiteral("12"));
    }

    void hintsFollowTheWindowsHintDisplay() {
        QWidget* button = m_shown->widget("SetClrBtn");
        const QString hint
            = QStringLiteral("Click her to use the color dialog to set sample color.");
        QCOMPARE(button->toolTip(), hint);
        m_shown->form.Form1.setShowHint(false);
        QCOMPARE(button->toolTip(), QString());
        QCOMPARE(m_shown->widget("Shape2")->toolTip(), QString());
        m_shown->form.Form1.setShowHint(true);
        QCOMPARE(button->toolTip(), hint);
        // Checked with hints on again, so the empty tooltip belongs to this box and does not come
        // from the switch.
        QCOMPARE(m_shown->widget("Rval")->toolTip(), QString());
    }

    // The name box and its label, hidden at start, get their widgets when they first show: in
    // the places among their siblings that they have in the layout, with their hints.
    void aControlHiddenAtStartIsMadeInItsPlaceWhenShown() {
        QVERIFY(!m_shown->widget("ComboBox1"));
        QVERIFY(!m_shown->widget("Label1"));
        // Shown from their models alone, with nothing else of the window changing.
        m_shown->form.Label1.setVisible(true);
        m_shown->form.ComboBox1.setVisible(true);
        QWidget* box = m_shown->widget("ComboBox1");
        QVERIFY(box && box->isVisible());
        QVERIFY(m_shown->widget("Label1")->isVisible());
        QCOMPARE(box->toolTip(), QStringLiteral("Enter or select custom color by name here."));
        // A widget made late must also follow later changes of the hint display, not just take its
        // hint when it is made.
        m_shown->form.Form1.setShowHint(false);
        QCOMPARE(box->toolTip(), QString());

        // Qt keeps child widgets in stacking order, lowest first, and adds a new one at the end. A
        // widget made late must therefore be moved down among its siblings, or this list would
        // differ from the layout's.
        QStringList stacked;
        for (QObject* child : m_shown->widget("Panel1")->children()) {
            if (child->isWidgetType())
                stacked << child->objectName();
        }
        QStringList laidOut;
        for (const ControlLayout& layout : form1Layout().controls) {
            if (layout.parent == "Panel1")
                laidOut << QString::fromUtf8(layout.name.data());
        }
        QCOMPARE(stacked, laidOut);
    }

    // Qt reports a focus widget only while the program has the active window, which the fixture
    // waits for before the test starts.
    void focusGoesBothWays() {
        QWidget* gval = m_shown->widget("Gval");
        gval->setFocus();
        QCOMPARE(m_shown->form.Form1.focusedControl(), &m_shown->form.Gval);
        m_shown->form.Form1.setFocus(m_shown->form.SetClrBtn);
        QCOMPARE(QApplication::focusWidget(), m_shown->widget("SetClrBtn"));
    }

    void closingTheModelClosesTheWindow() {
        m_shown->form.Form1.close();
        QVERIFY(!m_shown->window.isVisible());
    }

    void theCloseButtonClosesTheModel() {
        // close() returns true only if the window accepted the close event, so the model must let
        // the close go through as well as record it.
        QVERIFY(m_shown->window.close());
        QVERIFY(m_shown->form.Form1.closed());
        QVERIFY(!m_shown->window.isVisible());
    }

    // Ctrl+X is the usual key for Cut in a line edit; here the key pressed in the box must close
    // the program instead.
    void ctrlXInAnEditBoxEndsTheProgram() {
        QWidget* rval = m_shown->widget("Rval");
        rval->setFocus();
        QTest::keyClick(rval, Qt::Key_X, Qt::ControlModifier);
        QVERIFY(m_shown->form.Form1.closed());
        QVERIFY(!m_shown->window.isVisible());
    }

    void rollingUpFromTheMenuLeavesTheMenuBar() {
        auto* rollUp = m_shown->window.menuBar()->findChild<QAction*>(QStringLiteral("RollUp1"));
        rollUp->trigger();
        QCOMPARE(m_shown->window.centralWidget()->height(), 0);
        QCOMPARE(m_shown->window.height(), m_shown->window.menuBar()->height());
        // The rolled-up outer width of 220 less 1; rolling down brings back 291 by 338, from the
        // outer 292 by 380.
        QCOMPARE(m_shown->window.width(), 219);
        QCOMPARE(rollUp->text(), QStringLiteral("&Roll Down"));
        rollUp->trigger();
        QCOMPARE(m_shown->window.centralWidget()->size(), QSize(291, 338));
    }

    void stayOnTopFromTheMenuShowsTheCheckMark() {
        // The same action is triggered twice, so its check mark and the window's flag must change
        // together both ways.
        auto* onTop = m_shown->window.menuBar()->findChild<QAction*>(QStringLiteral("StayonTop1"));
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(m_shown->window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(m_shown->window.isVisible());
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!m_shown->window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

private:
    // Holds a window only between init() and cleanup(); references taken from it in a test must
    // not outlive that test.
    std::unique_ptr<ShownWindow> m_shown;
};

// Supplies main() with a QApplication, which must exist before any widget is made. The moc output
// is included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
