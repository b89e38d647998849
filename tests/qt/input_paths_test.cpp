// Ways into the controls that Qt opens on its own, on the offscreen platform: the scroll bar's
// context menu, text pasted by key or context menu and dropped into the fields, a field typed
// past its model's length, a text written by an assistive technology, and a double click on a
// label.
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/scroll_bar.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>

using namespace huemill;
using huemill::testing::ModalWatcher;
using huemill::testing::ShownWindow;

namespace {

// Picks the item of the menu that opens next, as a click on it would.
void chooseInNextMenu(const QString& item) {
    QTimer::singleShot(0, [item] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions()) {
            if (action->text().remove(u'&').startsWith(item)) {
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
        QFAIL(qPrintable(QStringLiteral("no menu item ") + item));
    });
}

void openContextMenu(QWidget* widget, QPoint at) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

} // namespace

class InputPathsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->form.ComboBox1.setVisible(true);
    }
    void cleanup() { m_shown.reset(); }

    void scrollHereMovesTheBarThroughItsHandler() {
        ScrollBar& model = m_shown->form.RScrollBar1;
        int changes = 0;
        const auto handler = model.onChange;
        model.onChange = [&] {
            ++changes;
            handler();
        };
        auto* bar = m_shown->widget<QScrollBar>("RScrollBar1");
        chooseInNextMenu(QStringLiteral("Scroll here"));
        openContextMenu(bar, QPoint(bar->width() / 4, bar->height() / 2));
        QCOMPARE(changes, 1);
        QVERIFY(model.position() < 200);
        QCOMPARE(bar->value(), model.position());
        QCOMPARE(m_shown->widget<QLineEdit>("Rval")->text(), QString::number(model.position()));
        QCOMPARE(m_shown->form.Edit1.text().substr(0, 3),
            QStringLiteral("#%1")
                .arg(model.position(), 2, 16, QChar(u'0'))
                .toUpper()
                .toStdString());
        // The menu's other items step the bar through the same handler.
        chooseInNextMenu(QStringLiteral("Right edge"));
        openContextMenu(bar, QPoint(bar->width() / 2, bar->height() / 2));
        QCOMPARE(changes, 2);
        QCOMPARE(bar->value(), 255);
        QCOMPARE(m_shown->form.Rval.text(), Text("255"));
    }

    void pastedTextKeepsOneLine_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("line feed") << "A\nB"
                                   << "A";
        QTest::newRow("CR LF") << "Pa\r\nste"
                               << "Pa";
        QTest::newRow("CR alone") << "Pa\rste"
                                  << "Pa";
        QTest::newRow("leading break") << "\nB"
                                       << "";
        QTest::newRow("NUL") << QString::fromUtf16(u"A\0B", 3) << "AB";
        QTest::newRow("Ctrl+Z") << "A\x1A"
                                   "B"
                                << "AB";
        QTest::newRow("tab stays") << "A\tB"
                                   << "A\tB";
    }
    void pastedTextKeepsOneLine() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        auto* name = m_shown->widget<QComboBox>("ComboBox1")->lineEdit();
        name->setFocus();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), kept);
        QCOMPARE(toQt(m_shown->app.codePage(), m_shown->form.ComboBox1.text()), kept);
        // Into the middle of a text, and over a selection, the rest of the text stays.
        m_shown->form.ComboBox1.setText("XY");
        name->setCursorPosition(1);
        QTest::keyClick(name, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(name->text(), u'X' + kept + u'Y');
        name->setSelection(0, 1);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), kept + kept + u'Y');
        QCOMPARE(toQt(m_shown->app.codePage(), m_shown->form.ComboBox1.text()), name->text());
    }

    void everyEditBoxTakesOneLineByMenuAndDrop() {
        auto* rval = m_shown->widget<QLineEdit>("Rval");
        rval->setFocus();
        rval->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("12\n34"));
        // Qt's own Paste would put in both lines, which no channel reads: a box that opens is
        // closed and told of, where the test would wait in its loop until it is killed.
        QStringList boxes;
        const ModalWatcher watcher([&](QWidget& box) {
            for (const QLabel* label : box.findChildren<QLabel*>())
                boxes << label->text();
            box.close();
        });
        chooseInNextMenu(QStringLiteral("Paste"));
        openContextMenu(rval, QPoint(5, 5));
        QTRY_VERIFY(rval->text() == QStringLiteral("12") || !boxes.isEmpty());
        QVERIFY2(boxes.isEmpty(),
            qPrintable(QStringLiteral("the field's Paste item did not take one line; a box said: ")
                + boxes.join(u' ')));
        QCOMPARE(rval->text(), QStringLiteral("12"));
        QCOMPARE(m_shown->form.Rval.text(), Text("12"));
        QCOMPARE(m_shown->form.Edit1.text(), Text("#0CFFFF"));

        auto* gval = m_shown->widget<QLineEdit>("Gval");
        testing::dropText(
            *gval, QPoint(gval->width() - 2, gval->height() / 2), QStringLiteral("7\r\n8"));
        // "2557" wraps at 256 to 253; the field shows what its model made of the drop.
        QCOMPARE(m_shown->form.Gval.text(), Text("253"));
        QCOMPARE(gval->text(), QStringLiteral("253"));
    }

    void aFieldShowsNoMoreThanItsModelHolds() {
        auto* name = m_shown->widget<QComboBox>("ComboBox1")->lineEdit();
        name->setFocus();
        constexpr auto kLongest = static_cast<qsizetype>(Form1Controls::kMaxNameLength);
        QTest::keyClicks(name, QString(kLongest + 5, u'n'));
        QCOMPARE(m_shown->form.ComboBox1.text().size(), Form1Controls::kMaxNameLength);
        QCOMPARE(name->text(), QString(kLongest, u'n'));
        // An input method's text goes in as one line.
        name->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ab\ncd"));
        QApplication::sendEvent(name, &commit);
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("ab"));
        QCOMPARE(name->text(), QStringLiteral("ab"));
    }

    // An assistive technology writes a field's text through Qt's accessibility interface, past
    // the field's own editing: it is an edit of the user's all the same, as one line.
    void anAssistiveTechnologysTextIsAUserEdit() {
        auto editable = [&](const char* name) {
            QWidget* widget = m_shown->widget(name);
            if (auto* box = qobject_cast<QComboBox*>(widget))
                widget = box->lineEdit();
            return QAccessible::queryAccessibleInterface(widget);
        };
        editable("Rval")->editableTextInterface()->replaceText(0, 3, QStringLiteral("12\n3"));
        QCOMPARE(m_shown->form.Rval.text(), Text("12"));
        QCOMPARE(m_shown->widget<QLineEdit>("Rval")->text(), QStringLiteral("12"));
        QCOMPARE(m_shown->form.Edit1.text(), Text("#0CFFFF"));
        // A read-only box keeps its model's text.
        editable("Edit1")->setText(QAccessible::Value, QStringLiteral("#123456"));
        QCOMPARE(m_shown->form.Edit1.text(), Text("#0CFFFF"));
        QCOMPARE(m_shown->widget<QLineEdit>("Edit1")->text(), QStringLiteral("#0CFFFF"));
        editable("ComboBox1")->setText(QAccessible::Value, QStringLiteral("Sky\rblue"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("Sky"));
        QCOMPARE(
            m_shown->widget<QComboBox>("ComboBox1")->lineEdit()->text(), QStringLiteral("Sky"));
    }

    void aDoubleClickOnALabelIsOneClick() {
        int clicks = 0;
        m_shown->form.Label3.onClick = [&] { ++clicks; };
        // As Qt delivers a double click: press, release, press, double click, release.
        QWidget* label = m_shown->widget("Label3");
        const QPoint at(5, 5);
        QTest::mouseClick(label, Qt::LeftButton, {}, at);
        QTest::mousePress(label, Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, at, label->mapToGlobal(at), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &second);
        QTest::mouseRelease(label, Qt::LeftButton, {}, at);
        QCOMPARE(clicks, 1);
        QTest::mouseClick(label, Qt::LeftButton, {}, at);
        QCOMPARE(clicks, 2);
    }

private:
    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(InputPathsTest)
#include "input_paths_test.moc"
