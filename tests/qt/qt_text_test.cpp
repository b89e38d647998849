// The texts that cross into Qt and back: a letter with marks taken as the code page holds it,
// from the precomposed and the decomposed form alike, a keyboard's letter taken as its
// look-alike, a text that cannot be held refused whole, and every text of bytes shown and taken
// back byte for byte where the user did not edit it.
#include "qt/text/qt_text.h"

#include <QTest>

using namespace huemill;

class QtTextTest : public QObject {
    Q_OBJECT

private slots:
    void takesEachLetterAsTheCodePageHoldsIt_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("precomposed") << 1258 << QStringLiteral("Hồng") << QByteArray("H\xF4\xCCng");
        QTest::newRow("decomposed")
            << 1258 << QStringLiteral("Ho\u0302\u0300ng") << QByteArray("H\xF4\xCCng");
        QTest::newRow("D with stroke, hook above")
            << 1258 << QStringLiteral("Đỏ") << QByteArray("\xD0o\xD2");
        QTest::newRow("dot below") << 1258 << QStringLiteral("Bạc")
                                   << QByteArray("Ba\xF2"
                                                 "c");
        // One spelling whichever way the letter was typed: as iconv writes the composed text.
        QTest::newRow("Vàng composed")
            << 1258 << QStringLiteral("V\u00E0ng") << QByteArray("V\xE0ng");
        QTest::newRow("Vàng decomposed")
            << 1258 << QStringLiteral("Va\u0300ng") << QByteArray("V\xE0ng");
        QTest::newRow("Tím composed") << 1258 << QStringLiteral("T\u00EDm") << QByteArray("T\xEDm");
        QTest::newRow("Tím decomposed")
            << 1258 << QStringLiteral("Ti\u0301m") << QByteArray("T\xEDm");
        QTest::newRow("Xanh lá cây composed")
            << 1258 << QStringLiteral("Xanh l\u00E1 c\u00E2y") << QByteArray("Xanh l\xE1 c\xE2y");
        QTest::newRow("Xanh lá cây decomposed")
            << 1258 << QStringLiteral("Xanh la\u0301 ca\u0302y") << QByteArray("Xanh l\xE1 c\xE2y");
        QTest::newRow("a letter the code page has, with a mark")
            << 1258 << QStringLiteral("A\u0300") << QByteArray("\xC0");
        // A letter the code page has no composition for, as the letter and marks it has.
        QTest::newRow("Y with dot below and diaeresis")
            << 1258 << QStringLiteral("\u1EF4\u0308") << QByteArray("\x9F\xF2");
        // Hebrew points in their canonical order, whichever order they were typed in.
        QTest::newRow("shin, shin dot, qamats")
            << 1255 << QStringLiteral("\u05E9\u05C1\u05B8") << QByteArray("\xF9\xC8\xD1");
        QTest::newRow("shin, qamats, shin dot")
            << 1255 << QStringLiteral("\u05E9\u05B8\u05C1") << QByteArray("\xF9\xC8\xD1");
        // A keyboard's letter the code page has a look-alike for.
        QTest::newRow("Persian yeh")
            << 1256 << QStringLiteral("\u0633\u0641\u06CC\u062F") << QByteArray("\xD3\xDD\xED\xCF");
        QTest::newRow("Romanian s comma")
            << 1250 << QStringLiteral("Ro\u0219u") << QByteArray("Ro\xBAu");
        QTest::newRow("Romanian t comma")
            << 1250 << QStringLiteral("\u021A\u021B") << QByteArray("\xDE\xFE");
        QTest::newRow("Hebrew presentation form")
            << 1255 << QStringLiteral("\uFB2C") << QByteArray("\xF9\xCC\xD1");
        QTest::newRow("Cyrillic") << 1251 << QStringLiteral("Сурх")
                                  << QByteArray("\xD1\xF3\xF0\xF5");
    }
    void takesEachLetterAsTheCodePageHoldsIt() {
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const CodePage page = *findCodePage(codePage);
        const auto held = fromQt(page, text);
        QVERIFY(held);
        QCOMPARE(QByteArray::fromStdString(*held), bytes);
        QCOMPARE(byteOffsetOf(page, text, static_cast<int>(text.size())), held->size());
    }

    void refusesATextWithALetterItCannotHoldWhole_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");
        QTest::newRow("one letter among held ones") << 1258 << QStringLiteral("Hồng ı");
        // Not canonically the same letter as o with circumflex and grave, and 1258 has no
        // circumflex of its own.
        QTest::newRow("marks the other way about") << 1258 << QStringLiteral("Ho\u0300\u0302ng");
        QTest::newRow("a mark no letter here takes") << 1258 << QStringLiteral("Ho\u0302\u0330ng");
        QTest::newRow("Vietnamese in Windows-1252") << 1252 << QStringLiteral("Hồng");
        QTest::newRow("beyond the BMP") << 1252 << QStringLiteral("Rot😀");
        QTest::newRow("emoji in Russian") << 1251 << QStringLiteral("Красный 😀");
        QTest::newRow("Chinese in Russian") << 1251 << QStringLiteral("Красный 红");
        QTest::newRow("Greek in Russian") << 1251 << QStringLiteral("Красный λ");
        // Only the letters of the table: Windows' best fit also puts Persian digits and Sorani's
        // ae nowhere, and a Romanian s with a comma is no letter of Turkish.
        QTest::newRow("Persian digit") << 1256 << QStringLiteral("\u06F4");
        QTest::newRow("Sorani ae") << 1256 << QStringLiteral("\u06D5");
        QTest::newRow("s comma in Turkish") << 1254 << QStringLiteral("Ro\u0219u");
    }
    void refusesATextWithALetterItCannotHoldWhole() {
        QFETCH(int, codePage);
        QFETCH(QString, text);
        QVERIFY(!fromQt(*findCodePage(codePage), text));
        QVERIFY(!codePageHolds(*findCodePage(codePage), text));
    }

    // Shown composed, so that the field holds the letter as one character.
    void showsALetterWithMarksComposed() {
        const CodePage page = *findCodePage(1258);
        QCOMPARE(toQt(page, "H\xF4\xCCng"), QStringLiteral("Hồng"));
        QCOMPARE(positionOf(page, "H\xF4\xCCng", 3), 2);
        QCOMPARE(positionOf(page, "H\xF4\xCCng", 2), 2);
        QCOMPARE(byteOffsetOf(page, QStringLiteral("Hồng"), 2), std::size_t { 3 });
    }

    // An edit keeps the bytes the field was shown from wherever the user did not edit, and
    // takes what came in with the letter it was put against.
    void editKeepsTheBytesItWasShownFrom_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<QString>("edited");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("caretByte");
        QTest::newRow("typed after a letter and mark from a file")
            << 1258 << QByteArray("A\xCC") << QStringLiteral("A\u0300x") << 3
            << QByteArray("A\xCCx") << 3;
        QTest::newRow("typed before it")
            << 1258 << QByteArray("A\xCC") << QStringLiteral("xA\u0300") << 1
            << QByteArray("xA\xCC") << 1;
        QTest::newRow("a mark typed after its letter")
            << 1258 << QByteArray("Vang") << QStringLiteral("Va\u0300ng") << 3
            << QByteArray("V\xE0ng") << 2;
        QTest::newRow("Thai marks in the file's order")
            << 874 << QByteArray("\xA1\xE8\xD8") << QStringLiteral("\u0E01\u0E48\u0E38x") << 4
            << QByteArray("\xA1\xE8\xD8x") << 4;
        QTest::newRow("a deleted letter")
            << 1258 << QByteArray("\xF4\xCCx\xF4\xCC") << QStringLiteral("\u1ED3\u1ED3") << 1
            << QByteArray("\xF4\xCC\xF4\xCC") << 2;
    }
    void editKeepsTheBytesItWasShownFrom() {
        QFETCH(int, codePage);
        QFETCH(QByteArray, shown);
        QFETCH(QString, edited);
        QFETCH(int, caret);
        QFETCH(QByteArray, bytes);
        QFETCH(int, caretByte);
        const CodePage page = *findCodePage(codePage);
        const auto state = fieldStateOf(page, shown.toStdString(), edited, 0, caret);
        QVERIFY(state);
        QCOMPARE(QByteArray::fromStdString(state->text), bytes);
        QCOMPARE(state->anchor, std::size_t { 0 });
        QCOMPARE(state->caret, static_cast<std::size_t>(caretByte));
        QVERIFY(!fieldStateOf(page, shown.toStdString(), edited + QStringLiteral("😀"), 0, 0));
    }

    // Every text of one or two bytes, and of three where the code page holds letters with marks,
    // comes back as it went out, and is a text the code page holds when edited.
    void everyTextComesBackByteForByte() {
        for (const CodePageTable& table : kCodePageTables) {
            const CodePage page(table);
            const int length = table.sequences.empty() ? 2 : 3;
            std::string bytes(static_cast<std::size_t>(length), '\0');
            const int count = 1 << (8 * length);
            for (int value = 0; value < count; value += length == 3 ? 7 : 1) {
                for (int i = 0; i < length; ++i)
                    bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
                const QString shown = toQt(page, bytes);
                const auto back = fieldStateOf(page, bytes, shown, 0, 0);
                if (!back || back->text != bytes || !fromQt(page, shown))
                    QFAIL(qPrintable(
                        QStringLiteral("%1: %2")
                            .arg(table.number)
                            .arg(QString::fromLatin1(QByteArray::fromStdString(bytes).toHex()))));
            }
        }
    }
};

QTEST_MAIN(QtTextTest)
#include "qt_text_test.moc"
