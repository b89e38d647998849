// Colour editing through the widgets: typing into a channel field, dragging a bar, clicking the
// samples and radio buttons, the menu shortcuts ahead of the focused field, and the error box
// of a conversion error.
#include "qt/desktop/message_box.h"
#include "scroll_bar_parts.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>

using namespace huemill;
using huemill::testing::centreOfBarPart;
using huemill::testing::ModalWatcher;
using huemill::testing::ShownWindow;

namespace {

// A real event is built and sent by hand so that a drag can be taken step by step. sendEvent
// returns only once the widget has handled the event, so callers may check results at once. A move
// names no button of its own, and `buttons` is what is held after the event: left for press and
// move, none for release.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget->mapToGlobal(at),
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Each test starts from a new window with the three channels at 255 and Edit1 at "#FFFFFF", so an
// expected text such as "#2CFFFF" shows that one channel changed and the others did not.
class EditingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again for each data row, so no edit, check
    // or replaced handler carries over.
    void init() { m_shown = std::make_unique<ShownWindow>(); }
    void cleanup() { m_shown.reset(); }

    // The keys arrive one at a time, and the change handler runs after each. "3" and "30" are in
    // range; "300" becomes 300 - 256 = 44, hex 2C, which is written back into the field.
    void typingOutOfRangeWrapsTheChannel() {
        auto* rval = m_shown->widget<QLineEdit>("Rval");
        rval->setFocus();
        rval->selectAll();
        QTest::keyClicks(rval, "300");
        QCOMPARE(rval->text(), QStringLiteral("44"));
        QCOMPARE(m_shown->widget<QLineEdit>("Edit1")->text(), QStringLiteral("#2CFFFF"));
        QCOMPARE(m_shown->widget<QScrollBar>("RScrollBar1")->value(), 44);
        // Typing goes on at the end of the text the program wrote.
        QTest::keyClicks(rval, "1");
        // The "1" is added to the wrapped text, giving "441", and 441 - 256 = 185, hex B9. With
        // the caret anywhere but the end the result would differ.
        QCOMPARE(rval->text(), QStringLiteral("185"));
        QCOMPARE(m_shown->widget<QLineEdit>("Edit1")->text(), QStringLiteral("#B9FFFF"));
    }

    // Deleting at 1 turns "255" into "25", and the "0" typed there makes "205", hex CD. Had the
    // handler's update moved the caret to the end, the result would be "250".
    void typingInTheMiddleKeepsTheCaret() {
        auto* gval = m_shown->widget<QLineEdit>("Gval");
        gval->setFocus();
        gval->setCursorPosition(1);
        QTest::keyClick(gval, Qt::Key_Delete);
        QCOMPARE(gval->text(), QStringLiteral("25"));
        QCOMPARE(gval->cursorPosition(), 1);
        QTest::keyClicks(gval, "0");
        QCOMPARE(gval->text(), QStringLiteral("205"));
        QCOMPARE(m_shown->form.Edit1.text(), Text("#FFCDFF"));
    }

    void draggingABarRunsItsHandlerAtEachStep() {
        auto* bar = m_shown->widget<QScrollBar>("gScrollBar1");
        auto* gval = m_shown->widget<QLineEdit>("Gval");
        QPoint at = centreOfBarPart(bar, QStyle::SC_ScrollBarSlider);
        sendMouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
        QSet<int> positions;
        for (int step = 0; step < 8; ++step) {
            // Eight moves of 6 pixels to the left, away from the maximum where the bar starts.
            at.rx() -= 6;
            sendMouse(bar, QEvent::MouseMove, at, Qt::LeftButton);
            // Each step has already run the handler: field, hex text and model agree.
            QCOMPARE(gval->text(), QString::number(bar->value()));
            QCOMPARE(m_shown->form.gScrollBar1.position(), bar->value());
            QCOMPARE(m_shown->form.Gval.text(), Text(gval->text().toStdString()));
            positions.insert(bar->value());
        }
        // Two moves may land on the same value, so six different values of eight are enough to
        // show that the bar follows the drag rather than jumping once.
        QVERIFY(positions.size() >= 6);
        const QString before = m_shown->widget<QLineEdit>("Edit1")->text();
        // The release must add no change of its own: the hex text stays as the last move left it.
        sendMouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
        QCOMPARE(m_shown->widget<QLineEdit>("Edit1")->text(), before);
        QVERIFY(bar->value() < 255);
        QCOMPARE(before, toQt(m_shown->app.codePage(), m_shown->form.Edit1.text()));
    }

    void arrowsAndTroughStepTheBar() {
        auto* bar = m_shown->widget<QScrollBar>("bScrollBar1");
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        // A single step is 1, so 255 becomes 254; the page step after it is 10, giving 244.
        QCOMPARE(m_shown->form.Bval.text(), Text("254"));
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        QCOMPARE(m_shown->form.Bval.text(), Text("244"));
        QCOMPARE(bar->value(), 244);
        // At the end of the range nothing moves.
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(bar->value(), 255);
        QCOMPARE(m_shown->form.Edit1.text(), Text("#FFFFFF"));
    }

    void samplesTakeTheClicksOverTheBackground() {
        auto* shape = m_shown->widget("Shape1");
        auto* panel = m_shown->widget("Panel1");
        // Over Label3 (10, 190 on the panel): the click goes to the text sample.
        QTest::mouseClick(panel->childAt(QPoint(30, 200)), Qt::LeftButton);
        QVERIFY(m_shown->widget<QRadioButton>("RadioButton3")->isChecked());
        QVERIFY(!m_shown->widget<QRadioButton>("RadioButton1")->isChecked());
        // Beyond both labels' right edges the background sample takes it.
        QCOMPARE(panel->childAt(QPoint(275, 200)), shape);
        // The point is in the sample's own coordinates, while childAt above takes the panel's.
        // Without a point, mouseClick would use the widget's centre.
        QTest::mouseClick(shape, Qt::LeftButton, {}, QPoint(267, 35));
        QVERIFY(m_shown->widget<QRadioButton>("RadioButton1")->isChecked());
        QVERIFY(!m_shown->widget<QRadioButton>("RadioButton3")->isChecked());
    }

    void radioButtonsShowTheModelsCheck() {
        auto* second = m_shown->widget<QRadioButton>("RadioButton2");
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->isChecked());
        QVERIFY(m_shown->form.RadioButton2.checked());
        QVERIFY(!m_shown->widget<QRadioButton>("RadioButton1")->isChecked());
        QCOMPARE(m_shown->form.state.activeTarget, 2);
        // A click on the checked button leaves it checked.
        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->isChecked());
    }

    void ctrlCCopiesTheHexTextFromAChannelField() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        auto* rval = m_shown->widget<QLineEdit>("Rval");
        rval->setFocus();
        rval->selectAll();
        // The selection matters: with "255" selected the field could copy it itself, so the
        // clipboard text below tells which of the two handled the key.
        QVERIFY(rval->hasSelectedText());
        QTest::keyClick(rval, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("#FFFFFF"));
        QCOMPARE(m_shown->widget<QLineEdit>("Edit1")->selectedText(), QStringLiteral("#FFFFFF"));
    }

    void aDisabledItemsShortcutDoesNothing() {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        m_shown->form.Copy1.setEnabled(false);
        // Not even the focused edit box copies its selection.
        auto* rval = m_shown->widget<QLineEdit>("Rval");
        rval->setFocus();
        rval->selectAll();
        QTest::keyClick(rval, Qt::Key_C, Qt::ControlModifier);
        // Both other outcomes would show here: "#FFFFFF" if the item had run, "255" if the field
        // had copied.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void menuShortcutsComeBeforeAnEditBox_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+X exits") << "Exit1" << int(Qt::Key_X) << int(Qt::ControlModifier);
        QTest::newRow("F1 opens help") << "Contents1" << int(Qt::Key_F1) << int(Qt::NoModifier);
    }
    void menuShortcutsComeBeforeAnEditBox() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        int clicks = 0;
        // The counter replaces the item's own handler, so Exit and Help do not run during the
        // test.
        m_shown->form.Form1.control<MenuItem>(item.toStdString()).onClick = [&] { ++clicks; };
        auto* gval = m_shown->widget<QLineEdit>("Gval");
        gval->setFocus();
        gval->selectAll();
        QTest::keyClick(gval, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clicks, 1);
        // Ctrl+X handled by the field would have cut the selected "255".
        QCOMPARE(gval->text(), QStringLiteral("255"));
    }

    void conversionErrorShowsOneErrorBox() {
        QStringList captions;
        QStringList messages;
        QList<QMessageBox::Icon> icons;
        // The watcher has to exist before the typing, because the error box opens while the "a" is
        // still being handled.
        ModalWatcher watcher([&](QWidget& modal) {
            auto* box = qobject_cast<MessageBox*>(&modal);
            if (box) {
                captions << box->windowTitle();
                messages << box->text();
                icons << box->icon();
            }
            // Any modal window is closed, even one that is not a MessageBox, so an unexpected one
            // fails the comparisons below instead of holding up the test.
            modal.close();
        });
        auto* rval = m_shown->widget<QLineEdit>("Rval");
        rval->setFocus();
        rval->selectAll();
        QTest::keyClicks(rval, "2a");
        QCOMPARE(captions, QStringList({ "Huemill - Final Beta" }));
        QCOMPARE(messages, QStringList({ "'2a' is not a valid integer value." }));
        QCOMPARE(icons, QList<QMessageBox::Icon>({ QMessageBox::Critical }));
        QCOMPARE(watcher.seen(), 1);
        QCOMPARE(rval->text(), QStringLiteral("2a"));
        // The "2" alone was converted first, giving hex 02. The failed "2a" leaves that colour in
        // place, and the field keeps the text as typed.
        QCOMPARE(m_shown->widget<QLineEdit>("Edit1")->text(), QStringLiteral("#02FFFF"));
    }

private:
    // Owns the window and its widgets, so pointers taken from it are good only until cleanup().
    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
