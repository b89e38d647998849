// The program's texts under each language in one process, through the real window on an X
// server, with the code page of the language's locale: a name pasted in the language's alphabet
// shows as pasted, goes into the table and is saved in the language's code page; a character
// that code page lacks is refused by every way into a field, each time with the desktop's bell;
// Vietnamese letters with two marks are taken whole as the code page holds them; a keyboard's
// letter the code page has only a look-alike for is taken as that; at the name box's limit a
// letter with its marks goes in whole or not at all, by every way in; the list files
// keep their bytes whatever the language; and messages spell file names as the file system does.
#include "desktop_bell.h"
#include "toolkit/code_page.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <stdexcept>

using namespace huemill;
using huemill::testing::chooseFromContextMenu;
using huemill::testing::DesktopBell;
using huemill::testing::ModalWatcher;
using huemill::testing::ShownWindow;

namespace {

struct Language {
    const char* locale; // as LC_ALL, LC_CTYPE or LANG would give it
    const char16_t* name; // a colour's name in the language's alphabet
    const char* bytes; // that name in the language's code page
    const char16_t* foreignWord; // holds a letter the code page lacks
    const char16_t* foreignLetter;
};

// The names' bytes are those of the code pages' published charts.
constexpr Language kLanguages[] = {
    { "C", u"Café", "Caf\xE9", u"Kırmızı", u"ı" },
    { "tr_TR.UTF-8", u"Kırmızı", "K\xFDrm\xFDz\xFD", u"Синий", u"С" },
    { "pl_PL.UTF-8", u"Żółty", "\xAF\xF3\xB3ty", u"Kırmızı", u"ı" },
    { "cs_CZ.UTF-8", u"Žlutá", "\x8Elut\xE1", u"Μπλε", u"Μ" },
    { "sr_RS@latin", u"Žuta", "\x8Euta", u"Жута", u"Ж" },
    { "ru_RU.UTF-8", u"Синий", "\xD1\xE8\xED\xE8\xE9", u"Żółty", u"Ż" },
    { "el_GR.UTF-8", u"Μπλε", "\xCC\xF0\xEB\xE5", u"Синий", u"С" },
    { "he_IL.UTF-8", u"כחול", "\xEB\xE7\xE5\xEC", u"Μπλε", u"Μ" },
    { "ar_EG.UTF-8", u"أحمر", "\xC3\xCD\xE3\xD1", u"Синий", u"С" },
    { "lv_LV.UTF-8", u"Sarkanā", "Sarkan\xE2", u"Kırmızı", u"ı" },
    // A letter the code page lacks goes in as the letter and the tone mark it holds.
    { "vi_VN.UTF-8", u"Hồng", "H\xF4\xCCng", u"Синий", u"С" },
    { "th_TH.UTF-8", u"แดง", "\xE1\xB4\xA7", u"Café", u"é" },
    { "tg_TJ.UTF-8", u"Сурх", "\xD1\xF3\xF0\xF5", u"Kırmızı", u"ı" },
    { "uz_UZ.UTF-8@cyrillic", u"Кўк", "\xCA\xA2\xEA", u"Kırmızı", u"ı" },
    { "ug_CN.UTF-8", u"قىزىل", "\xDE\xEC\xD2\xEC\xE1", u"Синий", u"С" },
    { "fa_IR.UTF-8", u"سبز", "\xD3\xC8\xD2", u"Синий", u"С" },
    { "ro_RO.UTF-8", u"Galben", "Galben", u"Синий", u"С" },
    { "tk_TM.UTF-8", u"Ýaşyl",
        "\xDD"
        "a\xBA"
        "yl",
        u"Синий", u"С" },
};

// Names as a standard keyboard of the language gives them, with a letter the code page lacks
// but has a look-alike for, and the bytes they are saved as.
struct KeyboardName {
    const char* locale;
    const char16_t* typed;
    const char16_t* shown;
    const char* bytes;
};

constexpr KeyboardName kKeyboardNames[] = {
    { "fa_IR.UTF-8", u"سفید", u"سفيد", "\xD3\xDD\xED\xCF" },
    { "ro_RO.UTF-8", u"Roșu", u"Roşu", "\x52\x6F\xBA\x75" },
};

// A letter with marks of each code page that has marks, in the bytes it is held as.
struct MarkedLetter {
    int codePage;
    const char16_t* letter;
    const char* bytes;
};

constexpr MarkedLetter kMarkedLetters[] = {
    { 1255, u"\u05E9\u05C1\u05B8", "\xF9\xC8\xD1" }, // shin, shin dot, qamats
    { 1256, u"\u0628\u064E", "\xC8\xF3" }, // beh, fatha
    { 874, u"\u0E01\u0E48", "\xA1\xE8" }, // ko kai, mai ek
    { 1258, u"\u1ED3", "\xF4\xCC" }, // o with circumflex and grave
};

const Language& languageOf(const QByteArray& locale) {
    for (const Language& language : kLanguages) {
        if (locale == language.locale)
            return language;
    }
    throw std::logic_error("no language of that name");
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot be read)");
}

// Types each character as a keyboard of the language does, whatever it is.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class LanguagesWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() {
        QTest::addColumn<QByteArray>("locale");
        for (const Language& language : kLanguages)
            QTest::newRow(language.locale) << QByteArray(language.locale);
    }
    void init() {
        QFETCH_GLOBAL(QByteArray, locale);
        m_language = &languageOf(locale);
        m_shown = std::make_unique<ShownWindow>(codePageOfLocale(m_language->locale));
        m_shown->makeEveryWidget();
        action("EnableLists1")->trigger();
        QVERIFY(m_folder.isValid());
    }
    void cleanup() { m_shown.reset(); }

    void aNameInTheUsersAlphabetIsShownAndSavedInItsCodePage() {
        const QString name = QString::fromUtf16(m_language->name);
        QLineEdit* field = nameField();
        field->setFocus();
        QGuiApplication::clipboard()->setText(name);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), name);
        QCOMPARE(m_shown->form.ComboBox1.text(), Text(m_language->bytes));
        QTest::mouseClick(m_shown->widget<QPushButton>("AddToLstBtn"), Qt::LeftButton);
        QCOMPARE(m_shown->widget<QComboBox>("ComboBox1")->itemText(0), name);
        QCOMPARE(m_shown->widget<QTableView>("StringGrid1")->model()->index(0, 0).data(),
            QVariant(name));

        const QString names = m_folder.filePath(QStringLiteral("mine.clr"));
        chooseFiles({ names });
        action("Save1")->trigger();
        QCOMPARE(fileBytes(names), QByteArray(m_language->bytes) + "\r\n");
    }

    void aCharacterTheCodePageLacksIsRefusedEverywhere() {
        const QString word = QString::fromUtf16(m_language->foreignWord);
        const QString letter = QString::fromUtf16(m_language->foreignLetter);
        QLineEdit* field = nameField();
        field->setFocus();
        const QString before = QString::fromUtf16(m_language->name);
        DesktopBell bell;
        auto expectRefused = [&](const char* way) {
            QVERIFY2(field->text() == before, way);
            QVERIFY2(m_shown->form.ComboBox1.text() == m_language->bytes, way);
            QVERIFY2(bell.rings() == 1, way);
        };
        typeText(field, before);
        QCOMPARE(field->text(), before);
        QCOMPARE(m_shown->form.ComboBox1.text(), Text(m_language->bytes));
        QCOMPARE(bell.rings(), 0);
        field->setCursorPosition(1);

        typeText(field, letter);
        expectRefused("typed letter");
        // A character beyond the BMP comes as one key of two UTF-16 units.
        QKeyEvent beyond(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("🙂"));
        QApplication::sendEvent(field, &beyond);
        expectRefused("typed character beyond the BMP");
        QCOMPARE(field->cursorPosition(), 1);
        QGuiApplication::clipboard()->setText(word);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        expectRefused("Ctrl+V");
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        expectRefused("Shift+Insert");
        QCOMPARE(field->cursorPosition(), 1);
        chooseFromContextMenu(field, QLineEdit::tr("&Paste"));
        expectRefused("context menu's Paste");
        QCOMPARE(field->cursorPosition(), 1);

        const Qt::DropAction taken
            = testing::dropText(*field, QPoint(2, field->height() / 2), word, Qt::MoveAction);
        expectRefused("drop");
        // The source of a move keeps its text.
        QCOMPARE(taken, Qt::IgnoreAction);

        QInputMethodEvent commit;
        commit.setCommitString(word);
        QApplication::sendEvent(field, &commit);
        expectRefused("input method");

        QAccessible::queryAccessibleInterface(field)->setText(QAccessible::Value, word);
        expectRefused("accessibility");

        // An edit box refuses the same way.
        auto* rval = m_shown->widget<QLineEdit>("Rval");
        QAccessible::queryAccessibleInterface(rval)->editableTextInterface()->insertText(0, letter);
        QCOMPARE(rval->text(), QStringLiteral("255"));
        QCOMPARE(m_shown->form.Rval.text(), Text("255"));
        QCOMPARE(bell.rings(), 1);
    }

    // Typed by keys (dead keys give the letter precomposed, some layouts the marks one by one),
    // dropped, committed by an input method or pasted, a Vietnamese letter that 1258 holds as a
    // letter and a tone mark goes in as those bytes and shows composed; no step leaves a word with
    // a letter missing, and nothing rings.
    void lettersWithMarksAreTakenWhole_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QByteArray>>("held");
        QTest::addColumn<QString>("shown");
        const QString hong = QStringLiteral("Hồng");
        QTest::newRow("keys, precomposed")
            << "type" << QStringList { "H", "ồ", "n", "g" }
            << QList<QByteArray> { "H", "H\xF4\xCC", "H\xF4\xCCn", "H\xF4\xCCng" } << hong;
        QTest::newRow("keys, mark by mark")
            << "type" << QStringList { "H", "o", "\u0302", "\u0300", "n", "g" }
            << QList<QByteArray> { "H", "Ho", "H\xF4", "H\xF4\xCC", "H\xF4\xCCn", "H\xF4\xCCng" }
            << hong;
        QTest::newRow("drops, mark by mark")
            << "drop" << QStringList { "H", "o", "\u0302", "\u0300", "n", "g" }
            << QList<QByteArray> { "H", "Ho", "H\xF4", "H\xF4\xCC", "H\xF4\xCCn", "H\xF4\xCCng" }
            << hong;
        QTest::newRow("input method")
            << "commit" << QStringList { "H", "ồ", "ng" }
            << QList<QByteArray> { "H", "H\xF4\xCC", "H\xF4\xCCng" } << hong;
        QTest::newRow("paste, precomposed")
            << "paste" << QStringList { hong } << QList<QByteArray> { "H\xF4\xCCng" } << hong;
        QTest::newRow("paste, decomposed")
            << "paste" << QStringList { QStringLiteral("Ho\u0302\u0300ng") }
            << QList<QByteArray> { "H\xF4\xCCng" } << hong;
        QTest::newRow("paste, D with stroke and hook above")
            << "paste" << QStringList { QStringLiteral("Đỏ") } << QList<QByteArray> { "\xD0o\xD2" }
            << QStringLiteral("Đỏ");
        QTest::newRow("paste, dot below") << "paste" << QStringList { QStringLiteral("Bạc") }
                                          << QList<QByteArray> { "Ba\xF2"
                                                                 "c" }
                                          << QStringLiteral("Bạc");
    }
    void lettersWithMarksAreTakenWhole() {
        if (codePageOfLocale(m_language->locale).number() != 1258)
            QSKIP("a Vietnamese case");
        QFETCH(QString, way);
        QFETCH(QStringList, steps);
        QFETCH(QList<QByteArray>, held);
        QFETCH(QString, shown);
        QLineEdit* field = nameField();
        field->setFocus();
        DesktopBell bell;
        for (qsizetype step = 0; step < steps.size(); ++step) {
            if (way == u"type") {
                typeText(field, steps[step]);
            } else if (way == u"commit") {
                QInputMethodEvent commit;
                commit.setCommitString(steps[step]);
                QApplication::sendEvent(field, &commit);
            } else if (way == u"drop") {
                testing::dropText(*field,
                    field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(), steps[step]);
            } else {
                QGuiApplication::clipboard()->setText(steps[step]);
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            }
            QCOMPARE(QByteArray::fromStdString(m_shown->form.ComboBox1.text()), held[step]);
        }
        QCOMPARE(field->text(), shown);
        QCOMPARE(field->cursorPosition(), shown.size());
        QCOMPARE(bell.rings(), 0);
    }

    // An edit inside a word of letters with marks, and its undo, keep the caret in its place.
    void anEditInsideAWordKeepsItsPlace() {
        if (codePageOfLocale(m_language->locale).number() != 1258)
            QSKIP("a Vietnamese case");
        QLineEdit* field = nameField();
        field->setFocus();
        typeText(field, QStringLiteral("Hồng"));
        field->setCursorPosition(3);
        typeText(field, QStringLiteral("x"));
        QCOMPARE(field->text(), QStringLiteral("Hồnxg"));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text("H\xF4\xCCnxg"));
        QCOMPARE(field->cursorPosition(), 4);
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("Hồng"));
        QCOMPARE(field->cursorPosition(), 3);
    }

    // A letter the language's keyboard gives, which the code page has only as a look-alike, is
    // taken as that look-alike: shown so, saved so, and nothing rings.
    void aKeyboardsLetterIsTakenAsItsLookAlike() {
        const KeyboardName* name = nullptr;
        for (const KeyboardName& candidate : kKeyboardNames) {
            if (QByteArray(candidate.locale) == m_language->locale)
                name = &candidate;
        }
        if (!name)
            QSKIP("no keyboard letter of this language has a look-alike");
        QLineEdit* field = nameField();
        field->setFocus();
        DesktopBell bell;
        QGuiApplication::clipboard()->setText(QString::fromUtf16(name->typed));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QString::fromUtf16(name->shown));
        QCOMPARE(m_shown->form.ComboBox1.text(), Text(name->bytes));
        QTest::mouseClick(m_shown->widget<QPushButton>("AddToLstBtn"), Qt::LeftButton);
        const QString names = m_folder.filePath(QStringLiteral("keyboard.clr"));
        chooseFiles({ names });
        action("Save1")->trigger();
        QCOMPARE(fileBytes(names), QByteArray(name->bytes) + "\r\n");
        QCOMPARE(bell.rings(), 0);
    }

    // At the name box's limit a letter with its marks goes in whole or not at all, wherever it
    // starts near the limit and whichever way it comes in.
    void aLetterWithItsMarksAtTheLimitGoesInWholeOrNotAtAll_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("start");
        for (const char* way : { "type", "paste", "drop", "commit", "accessibility" }) {
            constexpr auto kLongest = static_cast<int>(Form1Controls::kMaxNameLength);
            for (int start = kLongest - 3; start <= kLongest; ++start)
                QTest::addRow("%s at %d", way, start) << QString::fromLatin1(way) << start;
        }
    }
    void aLetterWithItsMarksAtTheLimitGoesInWholeOrNotAtAll() {
        const MarkedLetter* marked = nullptr;
        for (const MarkedLetter& candidate : kMarkedLetters) {
            if (candidate.codePage == codePageOfLocale(m_language->locale).number())
                marked = &candidate;
        }
        if (!marked)
            QSKIP("the code page has no marks");
        QFETCH(QString, way);
        QFETCH(int, start);
        const Text before(static_cast<std::size_t>(start), 'a');
        m_shown->form.ComboBox1.setText(before);
        QLineEdit* field = nameField();
        field->setFocus();
        field->end(false);
        const QString letter = QString::fromUtf16(marked->letter);
        if (way == u"type") {
            typeText(field, letter);
        } else if (way == u"paste") {
            QGuiApplication::clipboard()->setText(letter);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (way == u"drop") {
            testing::dropText(
                *field, field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center(), letter);
        } else if (way == u"commit") {
            QInputMethodEvent commit;
            commit.setCommitString(letter);
            QApplication::sendEvent(field, &commit);
        } else {
            QAccessible::queryAccessibleInterface(field)->editableTextInterface()->insertText(
                start, letter);
        }
        const CodePage page = codePageOfLocale(m_language->locale);
        const Text whole = before + marked->bytes;
        Text expected = whole.size() <= Form1Controls::kMaxNameLength ? whole : before;
        // Typed key by key, the keys that fit go in: a mark that does not fit is not taken, and
        // the letter before it stays.
        for (qsizetype keys = letter.size(); way == u"type" && keys > 0; --keys) {
            const Text typed = before + fromQt(page, letter.first(keys)).value();
            if (typed.size() <= Form1Controls::kMaxNameLength) {
                expected = typed;
                break;
            }
        }
        QCOMPARE(QByteArray::fromStdString(m_shown->form.ComboBox1.text()),
            QByteArray::fromStdString(expected));
        QCOMPARE(field->text(), toQt(page, expected));
    }

    // Every byte a list file may hold comes back out as it went in, in whatever language it was
    // written, also after it has been shown and edited in the name box.
    void listFilesKeepTheirBytes() {
        QByteArray names;
        for (int byte = 0x20; byte < 0x100; ++byte) {
            names += static_cast<char>(byte);
            if (byte % 32 == 31)
                names += "\r\n";
        }
        const QString loaded = m_folder.filePath(QStringLiteral("written elsewhere.clr"));
        writeFile(loaded, names);
        writeFile(m_folder.filePath(QStringLiteral("written elsewhere.hex")),
            "#000001\r\n#000002\r\n#000003\r\n#000004\r\n#000005\r\n#000006\r\n#000007\r\n\r\n");
        chooseFiles({ loaded });
        action("Open1")->trigger();
        QCOMPARE(m_shown->form.ComboBox1.count(), 7);
        const QString saved = m_folder.filePath(QStringLiteral("saved.clr"));
        chooseFiles({ saved });
        action("Save1")->trigger();
        QCOMPARE(fileBytes(saved), names);

        // The last line shown in the name box, and a letter typed after it.
        m_shown->form.ComboBox1.setText(m_shown->form.ComboBox1.item(6).text());
        QLineEdit* field = nameField();
        field->setFocus();
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("x"));
        QCOMPARE(m_shown->form.ComboBox1.text(), m_shown->form.ComboBox1.item(6).text() + "x");
    }

    // Whether the names file or the values file beside it is missing, the message names it as
    // the file system spells it.
    void messagesNameTheFilesAsTheFileSystemSpellsThem_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("missing");
        QTest::newRow("names file")
            << QStringLiteral("Farbkästen/日本.clr") << QStringLiteral("Farbkästen/日本.clr");
        QTest::newRow("values file")
            << QStringLiteral("Farbkästen/Töne.clr") << QStringLiteral("Farbkästen/Töne.hex");
    }
    void messagesNameTheFilesAsTheFileSystemSpellsThem() {
        QFETCH(QString, chosen);
        QFETCH(QString, missing);
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("Farbkästen")));
        writeFile(m_folder.filePath(QStringLiteral("Farbkästen/Töne.clr")), "Sky\r\n");
        chooseFiles({ m_folder.filePath(chosen) });
        action("Open1")->trigger();
        QCOMPARE(m_messages,
            QStringList {
                QStringLiteral("Cannot open file ") + m_folder.filePath(missing) + u'.' });
    }

private:
    QAction* action(const char* name) {
        auto* found = m_shown->window.findChild<QAction*>(QString::fromLatin1(name));
        [&] { QVERIFY2(found, name); }();
        return found;
    }
    QLineEdit* nameField() { return m_shown->widget<QComboBox>("ComboBox1")->lineEdit(); }

    // The file dialogs that open next are answered with these paths, typed into their name field;
    // the message boxes are read and closed.
    void chooseFiles(QStringList paths) {
        m_messages.clear();
        m_watcher = std::make_unique<ModalWatcher>([this, paths](QWidget& modal) mutable {
            if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                name->setText(paths.isEmpty() ? QString() : paths.takeFirst());
                QTest::keyClick(name, Qt::Key_Return);
                if (QApplication::activeModalWidget() == dialog)
                    dialog->reject();
                return;
            }
            if (auto* message = modal.findChild<QLabel*>(QStringLiteral("message")))
                m_messages << message->accessibleName();
            modal.close();
        });
    }

    const Language* m_language = nullptr;
    std::unique_ptr<ShownWindow> m_shown;
    QTemporaryDir m_folder;
    std::unique_ptr<ModalWatcher> m_watcher;
    QStringList m_messages;
};

QTEST_MAIN(LanguagesWindow)
#include "languages_window.moc"
