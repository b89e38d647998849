// Input paths that need a real X display: a press on a scroll bar whose handler fails and opens
// the error box while the button is still down, keys in the name box's drop-down list, a pop-up
// window of its own, and a middle-click paste of the X selection.
#include "qt/desktop/help_viewer.h"
#include "scroll_bar_parts.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>

using namespace huemill;
using huemill::testing::centreOfBarPart;
using huemill::testing::ShownWindow;

namespace {

// Where a key pressed now goes: the open pop-up's focused widget, else the focused widget.
QWidget* keyReceiver() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return QApplication::focusWidget();
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* receiver = keyReceiver();
    QVERIFY(receiver);
    QTest::keyClick(receiver, key, modifiers);
}

} // namespace

class InputPathsX11Test : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->form.ComboBox1.setVisible(true);
        m_shown->form.ComboBox1.setItems({ "Red", "Sea Green", "Sky" });
    }
    void cleanup() { m_shown.reset(); }

    void onePressOnAFailingBarIsOneStep_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("position");
        QTest::newRow("left arrow") << int(QStyle::SC_ScrollBarSubLine) << 254;
        QTest::newRow("trough") << int(QStyle::SC_ScrollBarSubPage) << 245;
    }
    void onePressOnAFailingBarIsOneStep() {
        QFETCH(int, part);
        QFETCH(int, position);
        // Each box of the press stays open for longer than the bar's auto-repeat waits, as a
        // person reads it; the box of the typing below is closed at once.
        QList<QPointer<QWidget>> boxes;
        bool pressing = false;
        QElapsedTimer open;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, &closer, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (!pressing) {
                modal->close();
            } else if (!boxes.contains(modal)) {
                boxes << modal;
                open.start();
            } else if (open.elapsed() > 1000) {
                modal->close();
            }
        });
        closer.start();
        // With no number in the green field, every change of the red channel fails.
        auto* gval = m_shown->widget<QLineEdit>("Gval");
        gval->setFocus();
        gval->selectAll();
        QTest::keyClicks(gval, "x");
        int changes = 0;
        ScrollBar& model = m_shown->form.RScrollBar1;
        const auto handler = model.onChange;
        model.onChange = [&] {
            ++changes;
            handler();
        };
        pressing = true;
        auto* bar = m_shown->widget<QScrollBar>("RScrollBar1");
        // The button goes down here and up in the box, which takes the release.
        QTest::mousePress(bar, Qt::LeftButton, {}, centreOfBarPart(bar, QStyle::SubControl(part)));
        QTest::qWait(1000);
        closer.stop();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(changes, 1);
        QCOMPARE(model.position(), position);
        QCOMPARE(bar->value(), position);
        QCOMPARE(m_shown->widget<QLineEdit>("Rval")->text(), QString::number(position));
        // The bar no longer holds the press: a move over it with no button does nothing.
        QTest::mouseMove(bar, centreOfBarPart(bar, QStyle::SC_ScrollBarAddPage));
        QTest::qWait(700);
        QCOMPARE(changes, 1);
        QVERIFY(!bar->isSliderDown());
    }

    void holdingAnArrowRepeatsTheStep() {
        auto* bar = m_shown->widget<QScrollBar>("bScrollBar1");
        const QPoint arrow = centreOfBarPart(bar, QStyle::SC_ScrollBarSubLine);
        QTest::mousePress(bar, Qt::LeftButton, {}, arrow);
        QTRY_VERIFY(m_shown->form.bScrollBar1.position() < 250);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, arrow);
        const int released = m_shown->form.bScrollBar1.position();
        QTest::qWait(300);
        QCOMPARE(m_shown->form.bScrollBar1.position(), released);
        QCOMPARE(m_shown->form.Bval.text(), Text(std::to_string(released)));
    }

    void aPressEndsWhenAPopUpTakesTheMouse() {
        int changes = 0;
        ScrollBar& model = m_shown->form.bScrollBar1;
        const auto handler = model.onChange;
        model.onChange = [&] {
            ++changes;
            handler();
        };
        auto* bar = m_shown->widget<QScrollBar>("bScrollBar1");
        QTest::mousePress(
            bar, Qt::LeftButton, {}, centreOfBarPart(bar, QStyle::SC_ScrollBarSubLine));
        QCOMPARE(changes, 1);
        QMenu menu;
        menu.addAction(QStringLiteral("Elsewhere"));
        menu.popup(m_shown->window.mapToGlobal(QPoint(10, 10)));
        QTest::qWait(1000);
        QCOMPARE(changes, 1);
        QCOMPARE(model.position(), 254);
        menu.close();
        QTest::mouseRelease(
            bar, Qt::LeftButton, {}, centreOfBarPart(bar, QStyle::SC_ScrollBarSubLine));
    }

    void arrowKeysInTheOpenListSelectAtEachStep() {
        int clicks = 0;
        m_shown->form.ComboBox1.onClick = [&] { ++clicks; };
        auto* combo = nameBox();
        openNameList();
        pressKey(Qt::Key_Down);
        QCOMPARE(clicks, 1);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 0);
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("Red"));
        pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Down);
        QCOMPARE(clicks, 3);
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("Sky"));
        // At the end of the list nothing changes.
        pressKey(Qt::Key_Down);
        QCOMPARE(clicks, 3);
        pressKey(Qt::Key_Up);
        QCOMPARE(clicks, 4);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 1);
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("Sea Green"));
        // Return closes the list on the item the keys chose, without choosing it again.
        pressKey(Qt::Key_Return);
        QTRY_VERIFY(!combo->view()->isVisible());
        QCOMPARE(clicks, 4);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 1);
        // Letters typed into the open list search nothing.
        openNameList();
        pressKey(Qt::Key_R);
        QCOMPARE(clicks, 4);
        // A click on another item chooses it.
        auto* list = combo->view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
            list->visualRect(list->model()->index(2, 0)).center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(clicks, 5);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 2);
    }

    // What the open list's keys chose is forgotten when the list closes without choosing, so a
    // later key on the closed box that comes back to that item still selects it.
    void aListClosedWithEscForgetsWhatItsKeysChose() {
        int clicks = 0;
        m_shown->form.ComboBox1.onClick = [&] { ++clicks; };
        auto* combo = nameBox();
        openNameList();
        pressKey(Qt::Key_Down);
        QCOMPARE(clicks, 1);
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(!combo->view()->isVisible());
        // As a refresh's name lookup selects an entry.
        m_shown->form.ComboBox1.setItemIndex(1);
        QApplication::processEvents();
        pressKey(Qt::Key_Up);
        QCOMPARE(clicks, 2);
        QCOMPARE(m_shown->form.ComboBox1.itemIndex(), 0);
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("Red"));
    }

    void menuShortcutsActInTheOpenList() {
        // The names have no colours in the grid behind them: choosing one shows nothing.
        m_shown->form.ComboBox1.onClick = [] {};
        openNameList();
        pressKey(Qt::Key_Down);
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FFFFFF"));

        openNameList();
        pressKey(Qt::Key_F1);
        auto* viewer = dynamic_cast<HelpViewer*>(m_shown->widget("HelpViewer"));
        QVERIFY(viewer && viewer->isVisible());
        viewer->close();
        m_shown->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_shown->window));

        openNameList();
        pressKey(Qt::Key_X, Qt::ControlModifier);
        QVERIFY(m_shown->form.Form1.closed());
        QTRY_VERIFY(!m_shown->window.isVisible());
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

    void aMiddleClickPastesTheSelectionAsOneLine() {
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        QGuiApplication::clipboard()->setText(QStringLiteral("A\nB"), QClipboard::Selection);
        auto* name = m_shown->widget<QComboBox>("ComboBox1")->lineEdit();
        QTest::mouseClick(name, Qt::MiddleButton, {}, QPoint(5, name->height() / 2));
        QCOMPARE(name->text(), QStringLiteral("A"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("A"));
    }

private:
    QComboBox* nameBox() { return m_shown->widget<QComboBox>("ComboBox1"); }
    // Focuses the name box and opens its list, as a person does before using its keys.
    void openNameList() {
        nameBox()->setFocus();
        nameBox()->showPopup();
        QTRY_VERIFY(nameBox()->view()->isVisible());
    }

    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(InputPathsX11Test)
#include "input_paths_x11.moc"
