// The platform services on Qt, driven through their dialogs: the warning box, the colour
// chooser with the custom colours the program keeps (and none from Qt's settings file), and the
// save dialog's default extension, full path and replacing without asking.
#include "qt/desktop/message_box.h"
#include "window_fixture.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>

using namespace huemill;
using huemill::testing::ModalWatcher;

namespace {

// Qt's settings file as a user who ran other Qt programs has it.
const QByteArray kQtSettings = "[Qt]\ncustomColors\\0=4278190335\ncustomColors\\1=4278255360\n";

QTemporaryDir* configFolder() {
    static QTemporaryDir folder;
    return &folder;
}

QString qtSettingsPath() {
    return configFolder()->filePath(QStringLiteral("QtProject.conf"));
}

// A style that puts icons on dialog buttons, as desktop themes do.
class ButtonIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Puts that style in place for as long as what it returns lives.
auto useButtonIconsStyle() {
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new ButtonIconsStyle(QStyleFactory::create(styleName)));
    return qScopeGuard([styleName] { QApplication::setStyle(QStyleFactory::create(styleName)); });
}

} // namespace

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void warningBoxHasOneOkButtonForEnterAndEsc_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void warningBoxHasOneOkButtonForEnterAndEsc() {
        QFETCH(int, key);
        QtDesktop platform { *findCodePage(1252) };
        QString caption;
        QStringList buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalWatcher watcher([&](QWidget& modal) {
            auto* shown = qobject_cast<MessageBox*>(&modal);
            QVERIFY(shown);
            MessageBox& box = *shown;
            caption = box.windowTitle();
            icon = box.icon();
            for (QAbstractButton* button : box.buttons())
                buttons << button->text();
            QTest::keyClick(&box, static_cast<Qt::Key>(key));
        });
        platform.showWarning("Please enter a custom name before adding this color to the list.");
        QCOMPARE(watcher.seen(), 1);
        QCOMPARE(caption, QStringLiteral("Warning"));
        QCOMPARE(icon, QMessageBox::Warning);
        QCOMPARE(buttons, QStringList({ "&OK" }));
    }

    // A long message is shown whole, in lines that keep the box within half the screen's width;
    // a word longer than a line is broken anywhere.
    void errorBoxWrapsALongMessageWithinHalfTheScreen_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("one long word")
            << QStringLiteral("'a%1' is not a valid integer value.").arg(QString(254, u'9'));
        QTest::newRow("many words") << QString(QStringLiteral("Sky blue and ")).repeated(30);
    }
    void errorBoxWrapsALongMessageWithinHalfTheScreen() {
        QFETCH(QString, message);
        QtDesktop platform { *findCodePage(1252) };
        int boxWidth = 0;
        QString shown;
        QStringList lines;
        int widestLine = 0;
        int labelWidth = 0;
        QString toldName;
        // The box is read and closed first, and checked after: a failed check here would leave
        // it open.
        ModalWatcher watcher([&](QWidget& modal) {
            if (auto* text = modal.findChild<QLabel*>(QStringLiteral("message"))) {
                boxWidth = modal.width();
                shown = text->text();
                lines = shown.split(u'\n');
                for (const QString& line : lines)
                    widestLine = std::max(widestLine, text->fontMetrics().horizontalAdvance(line));
                labelWidth = text->width();
                toldName = text->accessibleName();
            }
            modal.close();
        });
        platform.showError("Huemill - Final Beta", message.toStdString());
        QCOMPARE(watcher.seen(), 1);
        QCOMPARE(toldName, message);
        QVERIFY(labelWidth >= widestLine);
        const int halfScreen = QGuiApplication::primaryScreen()->geometry().width() / 2;
        QVERIFY2(boxWidth <= halfScreen, qPrintable(QString::number(boxWidth)));
        QVERIFY(lines.size() >= 3);
        // Nothing is lost: the lines hold the whole message, less the spaces broken at.
        QString rejoined = lines.join(QString());
        QString expected = message;
        QCOMPARE(rejoined.remove(u' '), expected.remove(u' '));
    }

    // A file name in an error is the file system's bytes, not Windows-1252 like the rest.
    void errorBoxShowsAFileNameAsTheFileSystemHasIt() {
        QtDesktop platform { *findCodePage(1252) };
        QString caption;
        QString text;
        ModalWatcher watcher([&](QWidget& modal) {
            caption = modal.windowTitle();
            if (auto* message = modal.findChild<QLabel*>(QStringLiteral("message")))
                text = message->accessibleName();
            modal.close();
        });
        platform.showFileError(
            "Caf\xE9", "Cannot open file ", "/tmp/\xE6\x97\xA5\xE6\x9C\xAC.clr", ".");
        QCOMPARE(watcher.seen(), 1);
        QCOMPARE(caption, QStringLiteral("Caf\u00E9"));
        QCOMPARE(text, QStringLiteral("Cannot open file /tmp/\u65E5\u672C.clr."));
    }

    void colorChooserUsesOnlyTheProgramsCustomColors() {
        QtDesktop platform { *findCodePage(1252) };
        CustomColors custom;
        custom[3] = 0x0000FF;
        QList<QColor> offered;
        QColor preset;
        ModalWatcher watcher([&](QWidget& modal) {
            auto& dialog = static_cast<QColorDialog&>(modal);
            preset = dialog.currentColor();
            for (int i = 0; i < 4; ++i)
                offered << QColorDialog::customColor(i);
            // The user adds a custom colour and chooses a colour.
            QColorDialog::setCustomColor(5, QColor(0, 128, 0));
            dialog.setCurrentColor(QColor(200, 255, 0));
            dialog.accept();
        });
        const auto chosen = platform.chooseColor(0x804000, custom);
        QCOMPARE(watcher.seen(), 1);
        QCOMPARE(preset, QColor(0, 64, 128));
        QCOMPARE(offered, QList<QColor>({ Qt::white, Qt::white, Qt::white, QColor(255, 0, 0) }));
        QVERIFY(chosen);
        QCOMPARE(*chosen, Color(0x00FFC8));
        QCOMPARE(custom[5], std::optional<Color>(0x008000));
        QCOMPARE(custom[3], std::optional<Color>(0x0000FF));
        QVERIFY(!custom[0]);
        // Qt's own file is neither read (above) nor written.
        QFile settings(qtSettingsPath());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), kQtSettings);
        QCOMPARE(QDir(configFolder()->path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
            QStringList({ "QtProject.conf" }));
    }

    void cancellingTheChooserKeepsTheCustomColorsEdited() {
        QtDesktop platform { *findCodePage(1252) };
        CustomColors custom;
        ModalWatcher watcher([&](QWidget& modal) {
            QColorDialog::setCustomColor(0, QColor(1, 2, 3));
            static_cast<QDialog&>(modal).reject();
        });
        QVERIFY(!platform.chooseColor(0, custom));
        QCOMPARE(custom[0], std::optional<Color>(0x030201));
    }

    // Each opening is a new chooser whose buttons show the style's icons, the same icons each
    // time, so that what Qt draws of them is found again. The offscreen platform's theme shows
    // no icons on dialog buttons; a desktop's does, as this style.
    void chooserButtonsKeepTheStylesIconsAcrossOpenings() {
        const auto restoreStyle = useButtonIconsStyle();
        QtDesktop platform { *findCodePage(1252) };
        CustomColors custom;
        QList<qint64> iconKeys;
        QList<QPointer<QDialog>> dialogs;
        ModalWatcher watcher([&](QWidget& modal) {
            dialogs << QPointer<QDialog>(static_cast<QDialog*>(&modal));
            auto* buttons = modal.findChild<QDialogButtonBox*>();
            for (auto which : { QDialogButtonBox::Ok, QDialogButtonBox::Cancel }) {
                const QIcon icon = buttons->button(which)->icon();
                iconKeys << (icon.isNull() ? 0 : icon.cacheKey());
            }
            static_cast<QDialog&>(modal).reject();
        });
        platform.chooseColor(0, custom);
        QCOMPARE(dialogs.size(), 1);
        QVERIFY2(!dialogs[0], "each opening has a chooser of its own");
        platform.chooseColor(0, custom);
        QCOMPARE(watcher.seen(), 2);
        QCOMPARE(iconKeys.size(), 4);
        QVERIFY(iconKeys[0] != 0 && iconKeys[1] != 0);
        QCOMPARE(iconKeys.mid(2), iconKeys.mid(0, 2));
    }

    void fileDialogButtonsKeepTheStylesIconsAcrossOpenings() {
        const auto restoreStyle = useButtonIconsStyle();
        QtDesktop platform { *findCodePage(1252) };
        QList<qint64> iconKeys;
        ModalWatcher watcher([&](QWidget& modal) {
            for (QAbstractButton* button : modal.findChild<QDialogButtonBox*>()->buttons())
                iconKeys << (button->icon().isNull() ? 0 : button->icon().cacheKey());
            static_cast<QDialog&>(modal).reject();
        });
        for (const auto kind : { FileDialogRequest::Kind::Open, FileDialogRequest::Kind::Save }) {
            FileDialogRequest request;
            request.kind = kind;
            iconKeys.clear();
            platform.chooseFile(request);
            platform.chooseFile(request);
            QCOMPARE(iconKeys.size(), 4);
            QVERIFY(!iconKeys.contains(0));
            QCOMPARE(iconKeys.mid(2), iconKeys.mid(0, 2));
        }
        QCOMPARE(watcher.seen(), 4);
    }

    void saveDialogAddsTheExtensionAndReplacesWithoutAsking() {
        QtDesktop platform { *findCodePage(1252) };
        QTemporaryDir folder;
        QFile existing(folder.filePath(QStringLiteral("mine.clr")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        FileDialogRequest request { FileDialogRequest::Kind::Save, "clr", "HML Color Lists",
            "*.clr", QFile::encodeName(folder.filePath(QStringLiteral("old.clr"))).toStdString() };
        QString filter;
        QString presetName;
        ModalWatcher watcher([&](QWidget& modal) {
            auto& dialog = static_cast<QFileDialog&>(modal);
            filter = dialog.selectedNameFilter();
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            presetName = name->text();
            name->setText(QStringLiteral("mine"));
            QTest::keyClick(name, Qt::Key_Return);
            // A question about replacing would be a second modal box on top.
            if (QWidget* question = QApplication::activeModalWidget();
                question && question != &dialog)
                question->close();
        });
        const auto chosen = platform.chooseFile(request);
        QCOMPARE(filter, QStringLiteral("HML Color Lists (*.clr)"));
        QCOMPARE(presetName, QStringLiteral("old.clr"));
        QVERIFY(chosen);
        QCOMPARE(QString::fromStdString(*chosen), existing.fileName());
        QCOMPARE(watcher.seen(), 1);
    }
};

int main(int argc, char* argv[]) {
    QDir().mkpath(configFolder()->path());
    QFile settings(qtSettingsPath());
    if (!settings.open(QIODevice::WriteOnly) || settings.write(kQtSettings) != kQtSettings.size())
        return 1;
    settings.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()->path()));
    QApplication application(argc, argv);
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "platform_test.moc"
