// The about dialog and the help viewer opened as a user opens them, through the assembled
// program on the real Qt platform: each comes up over the main window, which owns it.
#include "qt/about_box_widget.h"
#include "qt/desktop/help_viewer.h"
#include "window_fixture.h"

#include <QAction>
#include <QMenuBar>
#include <QTextBrowser>

using namespace huemill;
using huemill::testing::ModalWatcher;
using huemill::testing::ShownWindow;

class AboutAndHelpTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_shown = std::make_unique<ShownWindow>(); }
    void cleanup() { m_shown.reset(); }

    void helpAboutOpensTheAboutDialogOverTheWindow() {
        QWidget* owner = nullptr;
        bool aboutBox = false;
        ModalWatcher watcher([&](QWidget& modal) {
            aboutBox = dynamic_cast<AboutBoxWidget*>(&modal) != nullptr;
            owner = modal.parentWidget();
            // Enter presses OK, the one way the dialog closes.
            QTest::keyClick(&modal, Qt::Key_Return);
        });
        menuItem("About1")->trigger();
        QCOMPARE(watcher.seen(), 1);
        QVERIFY(aboutBox);
        QCOMPARE(owner, &m_shown->window);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The menu item and F1 in a field, each on the help file the program names.
    void helpOpensTheViewerOverTheWindow_data() {
        QTest::addColumn<bool>("fromTheMenu");
        QTest::newRow("Help > Contents") << true;
        QTest::newRow("F1 in the blue field") << false;
    }
    void helpOpensTheViewerOverTheWindow() {
        QFETCH(bool, fromTheMenu);
        if (fromTheMenu) {
            menuItem("Contents1")->trigger();
        } else {
            QWidget* bval = m_shown->widget("Bval");
            bval->setFocus();
            QTest::keyClick(bval, Qt::Key_F1);
        }
        auto* viewer = dynamic_cast<HelpViewer*>(m_shown->widget("HelpViewer"));
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->windowTitle(), QStringLiteral("Huemill Help"));
        QCOMPARE(viewer->browser().source().fileName(), QStringLiteral("HUEM.HLP"));
    }

private:
    QAction* menuItem(const char* name) {
        return m_shown->window.menuBar()->findChild<QAction*>(QString::fromLatin1(name));
    }

    std::unique_ptr<ShownWindow> m_shown;
};

QTEST_MAIN(AboutAndHelpTest)
#include "about_and_help_test.moc"
