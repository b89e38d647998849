// Every caption of both windows whole in the box the layout gives its control, with the fonts
// this desktop has (ctest runs it once more with only DejaVu's faces): each control keeps its
// place and size, and a font smaller than the layout's only where the caption would not fit in
// it. Also the fitting itself, on a caption that grows and shrinks again.
#include "form/about_box_layout.h"
#include "form/form1_layout.h"
#include "qt/about_box_widget.h"
#include "qt/text/caption_fit.h"
#include "tests/support/fake_platform.h"
#include "toolkit/application.h"
#include "ui/about_box.h"
#include "window_fixture.h"

#include <QFontInfo>
#include <QPushButton>

using namespace huemill;

namespace {

bool hasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button
        || kind == ControlKind::RadioButton || kind == ControlKind::GroupBox;
}

// Whether each captioned control of a window shows its caption whole, in its place.
bool checkCaptions(const FormLayout& layout, QWidget& window) {
    for (const ControlLayout& control : layout.controls) {
        if (!hasCaption(control.kind))
            continue;
        auto* widget = window.findChild<QWidget*>(QString::fromUtf8(control.name.data()));
        if (!widget) {
            qWarning() << "no widget" << control.name.data();
            return false;
        }
        const Caption caption = captionOf(*widget);
        const QFont& font = widget->font();
        qInfo().noquote() << control.name.data() << QFontInfo(font).family() << font.pixelSize()
                          << "px:" << caption.text;
        if (control.autoSize) {
            // It takes the size of its text; the text is to stay inside its parent.
            if (!widget->parentWidget()->rect().contains(widget->geometry())) {
                qWarning() << control.name.data() << "outside its parent:" << widget->geometry();
                return false;
            }
            continue;
        }
        if (!captionFits(caption, font)) {
            qWarning() << control.name.data() << "cut:" << caption.text << "in" << caption.room;
            return false;
        }
        // Set smaller only as far as it must be.
        const int layoutSize
            = control.font.face.empty() ? layout.window.font.pixelHeight : control.font.pixelHeight;
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        if (font.pixelSize() < layoutSize && captionFits(caption, larger)) {
            qWarning() << control.name.data() << "smaller than it must be:" << font.pixelSize();
            return false;
        }
        if (widget->geometry() != QRect(control.left, control.top, control.width, control.height)) {
            qWarning() << control.name.data() << "moved to" << widget->geometry();
            return false;
        }
    }
    return true;
}

// Whether the face the layout names at its own size would have cut any caption.
bool liberationInstalled() {
    return QFontInfo(QFont(QStringLiteral("Liberation Sans"))).family()
        == QStringLiteral("Liberation Sans");
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowCaptionsAreWhole() {
        testing::ShownWindow shown;
        shown.makeEveryWidget();
        QVERIFY(checkCaptions(form1Layout(), shown.window));
    }

    void aboutBoxCaptionsAreWhole() {
        testing::FakePlatform platform;
        Application app { platform, *findCodePage(1252) };
        TAboutBox box { app };
        AboutBoxWidget widget { box, nullptr };
        QVERIFY(checkCaptions(aboutBoxLayout(), widget));
    }

    // With the faces the layout was measured in, every control keeps the layout's font size.
    void metricFacesKeepTheLayoutsSizes() {
        if (!liberationInstalled())
            QSKIP("the Liberation fonts are not installed");
        testing::ShownWindow shown;
        shown.makeEveryWidget();
        for (const ControlLayout& control : form1Layout().controls) {
            if (!hasCaption(control.kind))
                continue;
            auto* widget = shown.widget(control.name.data());
            const int expected = control.font.face.empty() ? 13 : control.font.pixelHeight;
            QCOMPARE(widget->font().pixelSize(), expected);
        }
    }

    // A caption set from code is fitted too, and gets the layout's size back when it is short
    // again.
    void aLongerCaptionIsSetSmallerAndAShortOneBack() {
        testing::ShownWindow shown;
        auto* button = shown.widget<QPushButton>("Button1");
        QVERIFY(button);
        const int layoutSize = button->font().pixelSize();
        Button& model = shown.form.Form1.control<Button>("Button1");
        model.setText(Text("Factor x2"));
        QCOMPARE(button->text(), QStringLiteral("Factor x2"));
        QVERIFY(button->font().pixelSize() < layoutSize);
        QVERIFY(captionFits(captionOf(*button), button->font()));
        QCOMPARE(button->size(), QSize(52, 22));
        model.setText(Text("Factor"));
        QCOMPARE(button->font().pixelSize(), layoutSize);
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
