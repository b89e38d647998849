// Undo in the single-line fields, through the real widgets: one step that undoing again puts
// back, a run of typed characters as one step, the undo going to the model as the user's edit, a
// text the program sets ending the step and a refused edit keeping it, the context menu's Undo,
// and Qt's own undo history left empty throughout.
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <functional>
#include <vector>

using namespace huemill;
using huemill::testing::ShownWindow;

// An edit of a field, the field's text after it, and what undoing it puts back.
struct UndoCase {
    const char* name;
    const char* field;
    std::function<void(QLineEdit&)> edit;
    const char* edited;
    const char* undone;
    int anchor;
    int caret;
};
Q_DECLARE_METATYPE(UndoCase)

namespace {

// To the focused widget, as the keyboard sends it: the name box passes it on to its field.
void pressStandardKey(QKeySequence::StandardKey key) {
    const QKeyCombination combination = QKeySequence::keyBindings(key).value(0)[0];
    QTest::keyClick(
        QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
}

void paste(QLineEdit& field, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
}

void dropAtEnd(QLineEdit& field, const QString& text) {
    testing::dropText(field, QPoint(field.width() - 2, field.height() / 2), text);
}

// The end of the selection away from the caret; the caret itself when nothing is selected.
int anchorOf(const QLineEdit& field) {
    if (!field.hasSelectedText())
        return field.cursorPosition();
    return field.cursorPosition() == field.selectionStart() ? field.selectionEnd()
                                                            : field.selectionStart();
}

// The context menu the field opens, on show until closed.
QMenu* openContextMenu(QLineEdit& field) {
    const QPoint at(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field.mapToGlobal(at));
    QApplication::sendEvent(&field, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* itemOf(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text().section(u'\t', 0, 0) == caption)
            return action;
    }
    return nullptr;
}

void choose(QMenu& menu, QAction& item) {
    menu.setActiveAction(&item);
    QTest::keyClick(&menu, Qt::Key_Return);
}

// A name as long as the name box holds.
const QByteArray kLongestName
    = "Sky" + QByteArray(static_cast<qsizetype>(Form1Controls::kMaxNameLength) - 3, 'a');

std::vector<UndoCase> undoCases() {
    return {
        { "a typed run over a selection", "Rval",
            [](QLineEdit& field) {
                field.selectAll();
                QTest::keyClicks(&field, "12");
            },
            "12", "255", 0, 3 },
        { "typing after the caret moved", "Rval",
            [](QLineEdit& field) {
                field.selectAll();
                QTest::keyClicks(&field, "12");
                QTest::keyClick(&field, Qt::Key_Home);
                QTest::keyClicks(&field, "1");
            },
            "112", "12", 0, 0 },
        { "a delete", "Gval",
            [](QLineEdit& field) {
                field.setCursorPosition(1);
                QTest::keyClick(&field, Qt::Key_Delete);
            },
            "25", "255", 1, 1 },
        { "typing after a delete", "Gval",
            [](QLineEdit& field) {
                field.setCursorPosition(3);
                QTest::keyClick(&field, Qt::Key_Backspace);
                QTest::keyClicks(&field, "0");
            },
            "250", "25", 2, 2 },
        { "a paste over a selection", "Bval",
            [](QLineEdit& field) {
                field.setSelection(3, -2);
                paste(field, "0");
            },
            "20", "255", 3, 1 },
        { "typing after a paste", "Bval",
            [](QLineEdit& field) {
                field.selectAll();
                paste(field, "1");
                QTest::keyClicks(&field, "0");
            },
            "10", "1", 1, 1 },
        { "a typed run in the name box", "ComboBox1",
            [](QLineEdit& field) { QTest::keyClicks(&field, "Sky"); }, "Sky", "", 0, 0 },
        { "a drop after typing", "ComboBox1",
            [](QLineEdit& field) {
                QTest::keyClicks(&field, "Sea");
                dropAtEnd(field, "Tan");
            },
            "SeaTan", "Sea", 3, 3 },
        // The text put back after a refused edit keeps the step.
        { "a key past the longest name", "ComboBox1",
            [](QLineEdit& field) {
                QTest::keyClicks(&field, QString::fromLatin1(kLongestName));
                QTest::keyClick(&field, Qt::Key_B);
            },
            kLongestName.constData(), "", 0, 0 },
        { "a text the code page cannot hold from an assistive technology", "Rval",
            [](QLineEdit& field) {
                field.selectAll();
                QTest::keyClicks(&field, "12");
                QAccessible::queryAccessibleInterface(&field)->setText(
                    QAccessible::Value, QStringLiteral("\u4E00"));
            },
            "12", "255", 0, 3 },
    };
}

} // namespace

class FieldUndoTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->form.ComboBox1.setVisible(true);
    }
    void cleanup() { m_shown.reset(); }

    void undoPutsBackTheFieldBeforeTheLastEdit_data() {
        QTest::addColumn<UndoCase>("undoCase");
        for (const UndoCase& undoCase : undoCases())
            QTest::newRow(undoCase.name) << undoCase;
    }
    void undoPutsBackTheFieldBeforeTheLastEdit() {
        QFETCH(UndoCase, undoCase);
        const QString field = undoCase.field;
        const QString edited = undoCase.edited;
        const QString undone = undoCase.undone;
        QLineEdit& line = fieldOf(field);
        line.setFocus();
        undoCase.edit(line);
        QCOMPARE(line.text(), edited);
        QCOMPARE(modelText(field), edited);
        QVERIFY(!line.isUndoAvailable());

        pressStandardKey(QKeySequence::Undo);
        QCOMPARE(line.text(), undone);
        QCOMPARE(modelText(field), undone);
        QCOMPARE(line.cursorPosition(), undoCase.caret);
        QCOMPARE(anchorOf(line), undoCase.anchor);
        QVERIFY(!line.isUndoAvailable());
        // Redo does nothing; undoing again puts the edit back.
        pressStandardKey(QKeySequence::Redo);
        QCOMPARE(line.text(), undone);
        pressStandardKey(QKeySequence::Undo);
        QCOMPARE(line.text(), edited);
        QCOMPARE(modelText(field), edited);
        QVERIFY(!line.isUndoAvailable() && !line.isRedoAvailable());
    }

    // Once the program has set the text, as a step of the bar sets the red field's, undo has
    // nothing to take back.
    void aTextTheProgramSetsEndsTheStep() {
        QLineEdit& rval = fieldOf("Rval");
        rval.setFocus();
        rval.selectAll();
        QTest::keyClicks(&rval, "12");
        m_shown->widget<QScrollBar>("RScrollBar1")
            ->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(rval.text(), QStringLiteral("13"));
        pressStandardKey(QKeySequence::Undo);
        QCOMPARE(rval.text(), QStringLiteral("13"));
        QCOMPARE(m_shown->form.Rval.text(), Text("13"));
        // Nor is an edit whose text the program replaced.
        rval.selectAll();
        QTest::keyClicks(&rval, "300");
        QCOMPARE(rval.text(), QStringLiteral("44"));
        pressStandardKey(QKeySequence::Undo);
        QCOMPARE(rval.text(), QStringLiteral("44"));
    }

    void theContextMenusUndoIsAUserEditOnce() {
        QLineEdit& rval = fieldOf("Rval");
        int changes = 0;
        const auto handler = m_shown->form.Rval.onChange;
        m_shown->form.Rval.onChange = [&] {
            ++changes;
            handler();
        };
        rval.setFocus();
        QMenu* menu = openContextMenu(rval);
        QVERIFY(menu);
        QAction* undo = itemOf(*menu, QLineEdit::tr("&Undo"));
        QVERIFY(undo && !undo->isEnabled());
        QVERIFY(!itemOf(*menu, QLineEdit::tr("&Redo")));
        menu->close();

        rval.selectAll();
        QTest::keyClicks(&rval, "7");
        QCOMPARE(changes, 1);
        for (const QString& shown : { QStringLiteral("255"), QStringLiteral("7") }) {
            menu = openContextMenu(rval);
            QVERIFY(menu);
            undo = itemOf(*menu, QLineEdit::tr("&Undo"));
            QVERIFY(undo && undo->isEnabled());
            const int before = changes;
            choose(*menu, *undo);
            QCOMPARE(rval.text(), shown);
            QCOMPARE(changes, before + 1);
            QCOMPARE(m_shown->form.Rval.text(), Text(shown.toStdString()));
            QVERIFY(!rval.isUndoAvailable());
        }
    }

    // Qt's own handlers of these items edit the field; its history is emptied after them. The
    // field is without the focus, so that no input method's query during the edit, which the
    // field would also settle after, hides where the menu settles it.
    void theContextMenusCutAndDeleteLeaveNoQtHistory() {
        QLineEdit& rval = fieldOf("Rval");
        QVERIFY(!rval.hasFocus());
        for (const QString& caption : { QLineEdit::tr("Cu&t"), QLineEdit::tr("Delete") }) {
            rval.setSelection(0, 1);
            QMenu* menu = openContextMenu(rval);
            QVERIFY(menu);
            QAction* item = itemOf(*menu, caption);
            QVERIFY(item && item->isEnabled());
            choose(*menu, *item);
            QCOMPARE(rval.text(), QStringLiteral("55"));
            QVERIFY(!rval.isUndoAvailable());
            QTest::keyClick(&rval, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(rval.text(), QStringLiteral("255"));
        }
    }

    void aReadOnlyBoxTakesNoUndo() {
        QLineEdit& rval = fieldOf("Rval");
        rval.setFocus();
        rval.selectAll();
        QTest::keyClicks(&rval, "7");
        m_shown->form.Rval.setReadOnly(true);
        m_shown->form.Rval.selectAll();
        QVERIFY(rval.isReadOnly());
        QSignalSpy edits(&rval, &QLineEdit::textEdited);
        pressStandardKey(QKeySequence::Undo);
        QCOMPARE(edits.count(), 0);
        QCOMPARE(rval.text(), QStringLiteral("7"));
    }

    // While the input method's text is pending, setting the text again would end it: Qt's
    // history is emptied once the text is committed.
    void anInputMethodsTextIsTypingOnceCommitted() {
        QLineEdit& name = fieldOf("ComboBox1");
        name.setFocus();
        QInputMethodEvent composing(QStringLiteral("c"), {});
        composing.setCommitString(QStringLiteral("ab"));
        QApplication::sendEvent(&name, &composing);
        QCOMPARE(name.text(), QStringLiteral("ab"));
        QVERIFY(name.isUndoAvailable());
        QInputMethodEvent committed;
        committed.setCommitString(QStringLiteral("c"));
        QApplication::sendEvent(&name, &committed);
        QCOMPARE(name.text(), QStringLiteral("abc"));
        QVERIFY(!name.isUndoAvailable());
        pressStandardKey(QKeySequence::Undo);
        QCOMPARE(name.text(), QString());
        QCOMPARE(m_shown->form.ComboBox1.text(), Text());
    }

private:
    QLineEdit& fieldOf(const QString& name) {
        QWidget* widget = m_shown->window.findChild<QWidget*>(name);
        if (auto* box = qobject_cast<QComboBox*>(widget))
            return *box->lineEdit();
        return *qobject_cast<QLineEdit*>(widget);
    }
    QString modelText(const QString& name) {
        return toQt(
            m_shown->app.codePage(), m_shown->form.Form1.control(name.toStdString()).text());
    }

    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(FieldUndoTest)
#include "field_undo_test.moc"
