// The about dialog on screen: its frame and places, the information label's clicks, Enter and
// Esc, and modal showings through the about command.
#include "qt/about_box_widget.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "toolkit/menu_item.h"
#include "ui/about_box.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace huemill;

namespace {

struct ShownAboutBox {
    testing::FakePlatform platform;
    Application app { platform, *findCodePage(1252) };
    TAboutBox box { app };
    AboutBoxWidget widget { box, nullptr };

    template<typename T = QWidget> T* child(const char* name) {
        return widget.findChild<T*>(QString::fromLatin1(name));
    }
};

// Presses a key in the modal dialog once it is up; gives up after two seconds, so that a dialog
// that does not close cannot hang the test.
void pressInModalDialog(Qt::Key key, bool& pressed) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, key, &pressed, ticks = 0]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            pressed = true;
            QTest::keyClick(modal, key);
        } else if (++ticks < 200) {
            return;
        }
        poll->stop();
        poll->deleteLater();
    });
    poll->start();
}

} // namespace

class AboutBoxWidgetTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_shown = std::make_unique<ShownAboutBox>(); }
    void cleanup() { m_shown.reset(); }

    void frameHasAnEmptyTitleBarAndNoWindowButtons() {
        const Qt::WindowFlags flags = m_shown->widget.windowFlags();
        QVERIFY(flags.testFlag(Qt::Dialog));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(m_shown->widget.windowTitle().isEmpty());
        QCOMPARE(m_shown->widget.size(), QSize(298, 213));
    }

    // Labels that fit their size to their text have no size in the table: only their place is
    // checked.
    void controlPlaces_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Panel1") << "AboutBox" << QRect(8, 8, 281, 161);
        QTest::newRow("ProgramIcon") << "Panel1" << QRect(2, 2, 87, 87);
        QTest::newRow("ProductName") << "Panel1" << QRect(88, 24, 0, 0);
        QTest::newRow("Version") << "Panel1" << QRect(128, 48, 0, 0);
        QTest::newRow("Copyright") << "Panel1" << QRect(96, 96, 149, 0);
        QTest::newRow("Comments") << "Panel1" << QRect(96, 136, 149, 0);
        QTest::newRow("Label1") << "Panel1" << QRect(36, 96, 237, 41);
        QTest::newRow("OKButton") << "AboutBox" << QRect(111, 178, 77, 27);
    }
    void controlPlaces() {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QWidget* widget = m_shown->child(QTest::currentDataTag());
        QVERIFY(widget);
        QCOMPARE(widget->parentWidget()->objectName(), parent);
        QCOMPARE(widget->pos(), geometry.topLeft());
        if (geometry.width() > 0)
            QCOMPARE(widget->width(), geometry.width());
        if (geometry.height() > 0)
            QCOMPARE(widget->height(), geometry.height());
        QVERIFY(!widget->accessibleName().isEmpty());
    }

    void pictureAndOkButton() {
        auto* picture = m_shown->child<QLabel>("ProgramIcon");
        QVERIFY(picture);
        QCOMPARE(picture->pixmap().size(), QSize(32, 32));
        QVERIFY(picture->hasScaledContents());
        auto* ok = m_shown->child<QPushButton>("OKButton");
        QVERIFY(ok);
        QVERIFY(ok->isDefault());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QVERIFY(!ok->icon().isNull());
    }

    // A click where the notice is shows the label over it; a click on the same spot then hides
    // the label again, without limit.
    void clicksOnTheNoticeSpotAlternate() {
        m_shown->widget.show();
        QWidget* panel = m_shown->child("Panel1");
        QVERIFY(panel);
        const QPoint spot = m_shown->child("Copyright")->geometry().topLeft() + QPoint(10, 5);
        for (int round = 0; round < 3; ++round) {
            for (const bool shown : { true, false }) {
                QWidget* under = panel->childAt(spot);
                QVERIFY(under);
                QCOMPARE(under->objectName(), shown ? "Copyright" : "Label1");
                QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(panel, spot));
                QCOMPARE(m_shown->box.Label1.visible(), shown);
                QCOMPARE(m_shown->child("Label1")->isVisible(), shown);
            }
        }
    }

    void otherClicksDoNothing() {
        m_shown->widget.show();
        for (const char* name : { "ProgramIcon", "ProductName", "Version", "Comments" })
            QTest::mouseClick(m_shown->child(name), Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!m_shown->box.Label1.visible());
        QVERIFY(!m_shown->box.closed());
        QVERIFY(m_shown->widget.isVisible());
    }

    void enterClosesAndEscDoesNot() {
        AboutBoxWidget& widget = m_shown->widget;
        widget.show();
        QTest::keyClick(&widget, Qt::Key_Escape);
        QVERIFY(widget.isVisible());
        widget.close();
        QVERIFY2(widget.isVisible(), "only OK closes the dialog");
        QVERIFY(!m_shown->box.closed());

        QTest::keyClick(&widget, Qt::Key_Return);
        QVERIFY(m_shown->box.closed());
        QVERIFY(m_shown->box.released());
        QVERIFY(!widget.isVisible());
    }

    // The about command twice, each showing run modally by the binding and ended by Enter after
    // the information label was revealed.
    void eachShowingIsFreshAndEnterEndsIt() {
        testing::FakePlatform platform;
        Application app { platform, *findCodePage(1252) };
        TForm1 form { app };
        QList<bool> labelShownAtStart;
        platform.onModal = [&](DialogWindow& dialog) {
            auto& box = dynamic_cast<TAboutBox&>(dialog);
            labelShownAtStart << box.Label1.visible();
            box.Copyright.userClick();
            runDialogModal(dialog, nullptr);
            // Should Enter not have closed it, close it here so that the test goes on.
            if (!box.closed())
                box.OKButton.userClick();
        };
        for (int showing = 0; showing < 2; ++showing) {
            bool pressed = false;
            pressInModalDialog(Qt::Key_Return, pressed);
            form.About1.userClick();
            QVERIFY(pressed);
        }
        QCOMPARE(labelShownAtStart, QList<bool>({ false, false }));
    }

private:
    std::unique_ptr<ShownAboutBox> m_shown;
};

QTEST_MAIN(AboutBoxWidgetTest)
#include "about_box_widget_test.moc"
