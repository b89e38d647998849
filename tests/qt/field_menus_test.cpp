// The right-click menus of the fields and of the name box: no item shows a key, since in this
// window Ctrl+X, Ctrl+C and F1 are Exit, Copy (the hexadecimal text) and Help; each item still
// does what it says, on the field's text.
#include "toolkit/combo_box.h"
#include "toolkit/window.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

using namespace huemill;
using huemill::testing::chooseFromContextMenu;
using huemill::testing::openContextMenu;
using huemill::testing::ShownWindow;

class FieldMenusTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_shown = std::make_unique<ShownWindow>();
        m_shown->form.ComboBox1.setVisible(true);
        m_shown->form.ComboBox1.setText("Sky");
    }
    void cleanup() { m_shown.reset(); }

    void noItemShowsAKey_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("red") << QStringLiteral("Rval");
        QTest::newRow("green") << QStringLiteral("Gval");
        QTest::newRow("blue") << QStringLiteral("Bval");
        QTest::newRow("name box") << QString();
    }
    void noItemShowsAKey() {
        QFETCH(QString, field);
        QLineEdit* edit = fieldNamed(field);
        edit->selectAll();
        QMenu* menu = openContextMenu(edit);
        QVERIFY(menu);
        QStringList captions;
        for (const QAction* item : menu->actions()) {
            if (item->isSeparator())
                continue;
            QVERIFY2(!item->text().contains(u'\t'), qPrintable(item->text()));
            QVERIFY2(item->shortcut().isEmpty(), qPrintable(item->text()));
            captions << item->text();
        }
        QCOMPARE(captions,
            QStringList({ QLineEdit::tr("&Undo"), QLineEdit::tr("Cu&t"), QLineEdit::tr("&Copy"),
                QLineEdit::tr("&Paste"), QLineEdit::tr("Delete"), QLineEdit::tr("Select All") }));
        menu->close();
    }

    void eachItemDoesWhatItSays() {
        QLineEdit* name = fieldNamed(QString());
        name->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        chooseFromContextMenu(name, QLineEdit::tr("&Copy"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Sky"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("Sky"));

        name->setSelection(0, 1);
        chooseFromContextMenu(name, QLineEdit::tr("Cu&t"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("S"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("ky"));

        name->setCursorPosition(2);
        chooseFromContextMenu(name, QLineEdit::tr("&Paste"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("kyS"));

        chooseFromContextMenu(name, QLineEdit::tr("&Undo"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("ky"));

        // Delete takes the selection alone, once: a second deletion would take the next letter.
        name->setSelection(0, 1);
        chooseFromContextMenu(name, QLineEdit::tr("Delete"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("y"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("S"));
        // The program is still there: Cut did not end it as Ctrl+X would have.
        QVERIFY(!m_shown->form.Form1.closed());
    }

private:
    QLineEdit* fieldNamed(const QString& name) {
        if (name.isEmpty())
            return m_shown->widget<QComboBox>("ComboBox1")->lineEdit();
        return m_shown->window.findChild<QLineEdit*>(name);
    }

    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(FieldMenusTest)
#include "field_menus_test.moc"
