/*
 * Builds the about dialog from its layout table and runs it modally over a TAboutBox model.
 * runDialogModal keeps the widget on the stack and blocks in exec(), while the constructor makes
 * one child widget per layout entry, tied to the model control of the same name. Closing goes
 * through the model: a view change that finds it closed calls done(), which ends exec(). The model
 * holds a callback into the widget, so it must outlive the widget, whose destructor clears that
 * callback.
 */
#include "about_box_widget.h"

#include "button_widgets.h"
#include "control_view.h"
#include "fonts.h"
#include "label_widget.h"
#include "layout_colors.h"
#include "qt_text.h"
#include "ui/about_box_layout.h"
#include "window_frame.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <stdexcept>

// The program's picture and the OK button's check mark, compiled in: static const char*
// crayons[] and check_mark[].
#include "resources/check_mark.xpm"
#include "resources/crayons.xpm"

namespace huemill {
namespace {

constexpr QColor kButtonHighlight { 255, 255, 255 };
constexpr QColor kButtonShadow { 128, 128, 128 };

// A panel with an outer and an inner bevel of one pixel each, filled with its colour.
class BevelPanel : public QWidget {
public:
    // The colour is resolved once, against the palette the panel has at construction, so a later
    // palette change does not reach it.
    BevelPanel(const AboutControlLayout& layout, QWidget* parent)
        : QWidget(parent)
        , m_outer(layout.bevelOuter)
        , m_inner(layout.bevelInner)
        , m_color(layoutColor(layout.color, palette())) { }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QRect area = rect();
        painter.fillRect(area, m_color);
        // Outer first, then inner: a drawn bevel shrinks the area by one pixel per side, and None
        // takes no space. On a 100 by 50 panel the outer lines run from (0,0) to (99,49), the
        // inner ones from (1,1) to (98,48).
        for (const Bevel bevel : { m_outer, m_inner }) {
            if (bevel == Bevel::None)
                continue;
            const bool raised = bevel == Bevel::Raised;
            const QColor& topLeft = raised ? kButtonHighlight : kButtonShadow;
            const QColor& bottomRight = raised ? kButtonShadow : kButtonHighlight;
            painter.setPen(topLeft);
            painter.drawLine(area.topLeft(), area.topRight());
            painter.drawLine(area.topLeft(), area.bottomLeft());
            // Drawn second, so the bottom-left and top-right corner pixels, which both pairs of
            // lines share, take this colour.
            painter.setPen(bottomRight);
            painter.drawLine(area.bottomLeft(), area.bottomRight());
            painter.drawLine(area.topRight(), area.bottomRight());
            area.adjust(1, 1, -1, -1);
        }
    }

private:
    Bevel m_outer;
    Bevel m_inner;
    QColor m_color;
};

// A push button of the OK kind: the standard check mark a fixed distance from its left edge,
// the caption centred in the space to the right of it.
class GlyphButton : public ButtonWidget {
public:
    GlyphButton(Button& model, const AboutControlLayout& layout, QWidget* parent)
        : ButtonWidget(model, parent)
        , m_margin(layout.glyphMargin) {
        setIcon(QPixmap(check_mark));
        setIconSize({ 16, 16 });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        // The frame and its pressed, default and focus states as the style draws them; the
        // picture and the caption are placed here.
        option.text.clear();
        option.icon = QIcon();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);

        const QSize glyph = iconSize();
        const int shift = isDown() ? 1 : 0;
        // Integer division centres the picture: in a button 27 high, a 16 pixel picture starts at
        // y = (27 - 16) / 2 = 5. While pressed, it moves one pixel right and down.
        const QRect glyphArea(m_margin + shift, (height() - glyph.height()) / 2 + shift,
            glyph.width(), glyph.height());
        const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
        icon().paint(&painter, glyphArea, Qt::AlignCenter, mode);

        // QRect::right() is the last column inside the rectangle, hence the + 1. With a margin of
        // 8 and a 16 pixel picture, an unpressed button has right() at 23 and its caption area
        // starts at 24.
        QRect captionArea = rect().adjusted(glyphArea.right() + 1, 0, 0, 0);
        captionArea.translate(shift, shift);
        style()->drawItemText(&painter, captionArea, Qt::AlignCenter | Qt::TextShowMnemonic,
            palette(), isEnabled(), text(), QPalette::ButtonText);
    }

private:
    int m_margin;
};

Qt::Alignment alignmentOf(const AboutControlLayout& layout) {
    const Qt::Alignment horizontal
        = layout.alignment == TextAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignTop;
}

QWidget* makeLabel(Label& model, const AboutControlLayout& layout, QWidget* parent) {
    auto* label
        = new LabelWidget(model, layout.fontColor.source == LayoutColor::Source::Fixed, parent);
    label->setFont(layoutFont(layout.font, label->font()));
    label->setWordWrap(layout.wordWrap);
    label->setAlignment(alignmentOf(layout));
    const QColor background = layoutColor(layout.color, label->palette());
    // An invalid colour means the layout sets none: the label then stays unfilled and its parent
    // shows through. With a colour, auto-fill is needed too, as a child widget does not paint its
    // Window colour by itself.
    if (background.isValid()) {
        QPalette colors = label->palette();
        colors.setColor(QPalette::Window, background);
        label->setPalette(colors);
        label->setAutoFillBackground(true);
    }
    label->setGeometry(layout.left, layout.top, layout.width, layout.height);
    // Measuring comes last because both sizes depend on the font and the word wrap set above. The
    // layout's left and top are kept; resize() changes the size alone.
    if (layout.autoSize) {
        // A word-wrapped label keeps its width and takes the height its lines need.
        if (layout.wordWrap)
            label->resize(layout.width, label->heightForWidth(layout.width));
        else
            label->resize(label->sizeHint());
    }
    return label;
}

QWidget* makePicture(Control& model, const AboutControlLayout& layout, QWidget* parent) {
    auto* picture = new QLabel(parent);
    picture->setPixmap(QPixmap(crayons));
    picture->setScaledContents(layout.stretch);
    picture->setGeometry(layout.left, layout.top, layout.width, layout.height);
    nameWidget(*picture, model);
    mirrorControlState(*picture, model);
    return picture;
}

} // namespace

// CustomizeWindowHint drops the default title bar buttons, leaving the title that WindowTitleHint
// asks for.
AboutBoxWidget::AboutBoxWidget(TAboutBox& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_model(model) {
    const DialogLayout& window = aboutBoxWindow();
    setWindowTitle(toQt(window.caption));
    nameWidget(*this, model);
    setFixedSize(window.clientWidth, window.clientHeight);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, layoutColor(window.color, colors));
    setPalette(colors);
    setAutoFillBackground(true);

    // Each widget is made in the layout's order, so later ones lie over earlier ones.
    QWidget* panel = this;
    // Starts as the dialog and becomes the panel once that is made, so the layout must list the
    // panel before its children; otherwise they would be placed on the dialog itself.
    QWidget* focus = nullptr;
    for (const AboutControlLayout& layout : aboutBoxControls()) {
        // The result of find() is used unchecked: a name in the layout must exist in the model.
        // The static_casts below likewise rely on the layout's kind matching the model's class.
        Control& control = *model.find(layout.name);
        QWidget* parentWidget = layout.parent == "Panel1" ? panel : this;
        QWidget* widget = nullptr;
        switch (layout.kind) {
        case AboutControlKind::Panel:
            widget = panel = new BevelPanel(layout, parentWidget);
            widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
            nameWidget(*widget, control);
            mirrorControlState(*widget, control);
            break;
        case AboutControlKind::Picture:
            widget = makePicture(control, layout, parentWidget);
            break;
        case AboutControlKind::Label:
            widget = makeLabel(static_cast<Label&>(control), layout, parentWidget);
            break;
        case AboutControlKind::Button: {
            auto* button = new GlyphButton(static_cast<Button&>(control), layout, parentWidget);
            button->setFont(layoutFont(layout.font, button->font()));
            button->setGeometry(layout.left, layout.top, layout.width, layout.height);
            button->setDefault(layout.defaultButton);
            widget = button;
            break;
        }
        }
        // The model decides the first focus, matched by address. If it has no focused control,
        // focus stays null and Qt chooses.
        if (&control == model.focusedControl())
            focus = widget;
    }
    if (focus)
        focus->setFocus();

    // Set after the loop, so building the widgets cannot end the dialog. Other view changes of the
    // window are ignored here.
    m_model.onViewChange = [this] {
        if (m_model.closed())
            done(QDialog::Accepted);
    };
}

AboutBoxWidget::~AboutBoxWidget() {
    m_model.onViewChange = nullptr;
}

void AboutBoxWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The frame is settled before centring, which has to work with its final size.
    setFixedDialogFrame(*this);
    centreFrameOnScreen(*this);
}

void AboutBoxWidget::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        // The restore waits until the event loop runs again, so the state is not changed from
        // inside the handler of its own change. Passing this as context cancels the call if the
        // dialog is destroyed first.
        QTimer::singleShot(0, this, [this] {
            showNormal();
            activateWindow();
        });
    }
}

void runDialogModal(DialogWindow& dialog, QWidget* parent) {
    auto* aboutBox = dynamic_cast<TAboutBox*>(&dialog);
    // TAboutBox is the one dialog with a view here; another kind throws before any widget is made.
    if (!aboutBox)
        throw std::logic_error("no view for the dialog window " + dialog.name());
    AboutBoxWidget widget(*aboutBox, parent);
    widget.exec();
}

} // namespace huemill
