// The help viewer: finding the file, showing a topic, following the contents' links, its size
// on the screen, and reporting a missing file or topic in its own box, one box for one failure,
// while the program goes on; and F1 from the main window with an edit box focused.
#include "qt/desktop/help_viewer.h"
#include "qt/desktop/message_box.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <memory>
#include <optional>

using namespace huemill;

namespace {

QString shippedHelpFile() {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "../../resources/HUEM.HLP";
    return QDir::cleanPath(QString::fromStdString(path.string()));
}

// The viewer's message boxes that are up.
QList<MessageBox*> helpMessages() {
    QList<MessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<MessageBox*>(widget);
        if (box && box->objectName() == "HelpViewerMessage" && box->isVisible())
            boxes << box;
    }
    return boxes;
}

HelpViewer* viewerOf(QWidget& window) {
    return qobject_cast<HelpViewer*>(
        window.findChild<QWidget*>("HelpViewer", Qt::FindDirectChildrenOnly));
}

// The line of text at the top of the browser's view.
QString topLine(QTextBrowser& browser) {
    return browser.cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_window = std::make_unique<QWidget>(); }
    void cleanup() {
        for (MessageBox* box : helpMessages())
            box->close();
        m_window.reset();
    }

    void opensTheContentsTopicAndFollowsItsLinks() {
        showHelpViewer(shippedHelpFile().toStdString(), 0, m_window.get());
        HelpViewer* viewer = viewerOf(*m_window);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY(viewer->isWindow());
        QCOMPARE(topLine(viewer->browser()), QStringLiteral("Huemill Help"));
        QVERIFY(helpMessages().isEmpty());

        viewer->browser().setSource(QUrl("#context-4"));
        QCOMPARE(topLine(viewer->browser()), QStringLiteral("The brightness factor"));

        // A second request reuses the window, at its topic.
        showHelpViewer(shippedHelpFile().toStdString(), 5, m_window.get());
        QCOMPARE(m_window->findChildren<QWidget*>("HelpViewer").size(), 1);
        QCOMPARE(topLine(viewer->browser()), QStringLiteral("The custom color list"));
    }

    void missingFileIsReportedAndTheProgramGoesOn() {
        showHelpViewer("NO-SUCH.HLP", 0, m_window.get());
        QVERIFY(!viewerOf(*m_window));
        const QList<MessageBox*> boxes = helpMessages();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0]->text().contains("NO-SUCH.HLP"));
        QVERIFY(!boxes[0]->isModal());

        // The next request is served while the report is still up.
        showHelpViewer(shippedHelpFile().toStdString(), 0, m_window.get());
        QVERIFY(viewerOf(*m_window));
    }

    // Asked again while its box is up, the same failure brings that box forward; once it is
    // answered, the next request shows a new one.
    void aFailureShowsOneBoxAtATime_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("context");
        QTest::newRow("missing file") << "NO-SUCH.HLP" << 0;
        QTest::newRow("missing topic") << shippedHelpFile() << 99;
    }
    void aFailureShowsOneBoxAtATime() {
        QFETCH(QString, file);
        QFETCH(int, context);
        for (int request = 0; request < 5; ++request)
            showHelpViewer(file.toStdString(), context, m_window.get());
        QCOMPARE(helpMessages().size(), 1);
        const QPointer<MessageBox> first = helpMessages().first();
        QTest::keyClick(first, Qt::Key_Return);
        QTRY_VERIFY(!first);
        QVERIFY(helpMessages().isEmpty());

        showHelpViewer(file.toStdString(), context, m_window.get());
        QCOMPARE(helpMessages().size(), 1);
    }

    void twoFailuresShowTwoBoxes() {
        showHelpViewer("NO-SUCH.HLP", 0, m_window.get());
        showHelpViewer(shippedHelpFile().toStdString(), 99, m_window.get());
        showHelpViewer("NO-SUCH.HLP", 0, m_window.get());
        QCOMPARE(helpMessages().size(), 2);
    }

    // At most its usual size, less where the screen's available area is smaller, and whole in
    // it, frame included (ctest runs this once more at scale 2, where the screen is smaller).
    void viewerFitsTheScreen() {
        showHelpViewer(shippedHelpFile().toStdString(), 0, m_window.get());
        HelpViewer* viewer = viewerOf(*m_window);
        QVERIFY(viewer);
        const QRect available = viewer->screen()->availableGeometry();
        const QRect outer = viewer->frameGeometry();
        const QSize frame = outer.size() - viewer->size();
        QCOMPARE(viewer->size(), QSize(520, 600).boundedTo(available.size() - frame));
        QVERIFY(available.contains(outer));
        QVERIFY(viewer->minimumSize() != viewer->maximumSize());
        QCOMPARE(topLine(viewer->browser()), QStringLiteral("Huemill Help"));
    }

    void missingTopicIsReportedAndTheFileShownFromItsStart() {
        showHelpViewer(shippedHelpFile().toStdString(), 99, m_window.get());
        HelpViewer* viewer = viewerOf(*m_window);
        QVERIFY(viewer);
        QCOMPARE(topLine(viewer->browser()), QStringLiteral("Huemill Help"));
        const QList<MessageBox*> boxes = helpMessages();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes[0]->text().contains("99"));
    }

    void searchesNextToTheProgramThenItsShareFolder_data() {
        QTest::addColumn<QStringList>("files"); // relative to a temporary folder
        QTest::addColumn<QString>("found"); // empty: none
        QTest::newRow("next to the program")
            << QStringList { "bin/HUEM.HLP", "share/huemill/HUEM.HLP" } << "bin/HUEM.HLP";
        QTest::newRow("share folder")
            << QStringList { "share/huemill/HUEM.HLP" } << "share/huemill/HUEM.HLP";
        QTest::newRow("elsewhere")
            << QStringList { "HUEM.HLP", "bin/share/huemill/HUEM.HLP" } << QString();
        QTest::newRow("a folder of that name") << QStringList { "bin/HUEM.HLP/x" } << QString();
    }
    void searchesNextToTheProgramThenItsShareFolder() {
        QFETCH(QStringList, files);
        QFETCH(QString, found);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QVERIFY(QDir(root.path()).mkpath("bin"));
        for (const QString& file : files) {
            const QString path = root.filePath(file);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
        }
        const std::optional<QString> result = findHelpFile("HUEM.HLP", root.filePath("bin"));
        QCOMPARE(result.value_or(QString()), found.isEmpty() ? QString() : root.filePath(found));
    }

    void absolutePathIsTakenAsItIs() {
        QCOMPARE(
            findHelpFile(shippedHelpFile(), "/nonexistent").value_or(QString()), shippedHelpFile());
    }

    // F1 reaches the help command before the focused edit box sees the key; the platform's
    // hook is the one the program's start-up sets.
    void f1OpensTheViewerWhileAnEditBoxHasTheFocus() {
        testing::ShownWindow shown;
        shown.app.setHelpFile(shippedHelpFile().toStdString());
        auto* field = shown.widget<QLineEdit>("Rval");
        QVERIFY(field);
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_F1);
        HelpViewer* viewer = viewerOf(shown.window);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(topLine(viewer->browser()), QStringLiteral("Huemill Help"));
        QCOMPARE(field->text(), QStringLiteral("255"));
    }

private:
    std::unique_ptr<QWidget> m_window;
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
