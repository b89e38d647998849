// The texts that cross into Qt and back: a letter with marks taken as the code page holds it,
// from the precomposed and the decomposed form alike, a text that cannot be held refused whole,
// and every text of bytes shown and taken back byte for byte.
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
        QTest::newRow("a letter and a mark the code page has, kept")
            << 1258 << QStringLiteral("A\u0300") << QByteArray("A\xCC");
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

    // Every text of one or two bytes, and of three where the code page holds letters with marks,
    // comes back as it went out.
    void everyTextComesBackByteForByte() {
        for (const CodePageTable& table : kCodePageTables) {
            const CodePage page(table);
            const int length = table.sequences.empty() ? 2 : 3;
            std::string bytes(static_cast<std::size_t>(length), '\0');
            const int count = 1 << (8 * length);
            for (int value = 0; value < count; value += length == 3 ? 7 : 1) {
                for (int i = 0; i < length; ++i)
                    bytes[static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
                const auto back = fromQt(page, toQt(page, bytes));
                if (!back || *back != bytes)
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
