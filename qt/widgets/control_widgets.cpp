#include "qt/widgets/control_widgets.h"

#include "qt/text/caption_fit.h"
#include "qt/text/fonts.h"
#include "qt/text/qt_text.h"
#include "qt/widgets/button_widgets.h"
#include "qt/widgets/combo_box_widget.h"
#include "qt/widgets/edit_box_widget.h"
#include "qt/widgets/frame_widgets.h"
#include "qt/widgets/label_widget.h"
#include "qt/widgets/layout_colors.h"
#include "qt/widgets/picture_widget.h"
#include "qt/widgets/scroll_bar_widget.h"
#include "qt/widgets/shape_widget.h"
#include "qt/widgets/string_grid_widget.h"

namespace huemill {
namespace {

Qt::Alignment alignmentOf(const ControlLayout& layout) {
    const Qt::Alignment horizontal
        = layout.alignment == TextAlignment::Center ? Qt::AlignHCenter : Qt::AlignLeft;
    return horizontal | Qt::AlignTop;
}

QWidget* createWidget(const ControlLayout& layout, Window& window, QWidget& parent) {
    const std::string_view name = layout.name;
    switch (layout.kind) {
    case ControlKind::Panel:
        // A panel without bevels of its own has the standard raised frame.
        if (layout.bevelOuter == Bevel::None && layout.bevelInner == Bevel::None)
            return new PanelWidget(window.control<Frame>(name), &parent);
        return new BevelPanelWidget(
            window.control<Frame>(name), layout.bevelOuter, layout.bevelInner, &parent);
    case ControlKind::GroupBox:
        return new GroupBoxWidget(window.control<Frame>(name), &parent);
    case ControlKind::Picture:
        return new PictureWidget(window.control<Picture>(name), layout.stretch, &parent);
    case ControlKind::Shape: {
        auto* shape = new ShapeWidget(window.control<Shape>(name), &parent);
        shape->setDescribesColor(layout.describesColor);
        return shape;
    }
    case ControlKind::Label: {
        auto* label = new LabelWidget(window.control<Label>(name),
            layout.fontColor.source == LayoutColor::Source::Fixed, &parent);
        label->setWordWrap(layout.wordWrap);
        label->setAlignment(alignmentOf(layout));
        // An opaque label paints its own or its parent's colour behind its text; a transparent
        // one lets what lies under it show, as the samples over the background area do.
        label->setAutoFillBackground(!layout.transparent);
        label->setDescribesColor(layout.describesColor);
        return label;
    }
    case ControlKind::EditBox:
        return new EditBoxWidget(window.control<EditBox>(name), &parent);
    case ControlKind::ComboBox: {
        auto* combo = new ComboBoxWidget(window.control<ComboBox>(name), &parent);
        if (layout.itemHeight > 0)
            combo->setItemHeight(layout.itemHeight);
        return combo;
    }
    case ControlKind::ScrollBar:
        return new ScrollBarWidget(window.control<ScrollBar>(name), &parent);
    case ControlKind::Button: {
        Button& model = window.control<Button>(name);
        auto* button = layout.glyph == ButtonGlyph::Check
            ? new GlyphButtonWidget(model, layout.glyphMargin, &parent)
            : new ButtonWidget(model, &parent);
        button->setDefault(layout.defaultButton);
        return button;
    }
    case ControlKind::RadioButton:
        return new RadioButtonWidget(window.control<RadioButton>(name), &parent);
    case ControlKind::StringGrid:
        return new StringGridWidget(window.control<StringGrid>(name), layout.defaultColumnWidth,
            layout.defaultRowHeight, &parent);
    }
    return nullptr;
}

// A label that fits its text: a word-wrapped one keeps its width and takes the height its lines
// need.
void fitToText(QWidget& widget, const ControlLayout& layout) {
    if (layout.wordWrap)
        widget.resize(layout.width, widget.heightForWidth(layout.width));
    else
        widget.resize(widget.sizeHint());
}

bool hasCaption(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Button
        || kind == ControlKind::RadioButton || kind == ControlKind::GroupBox;
}

bool isContainer(ControlKind kind) {
    return kind == ControlKind::Panel || kind == ControlKind::GroupBox;
}

void applyColors(QWidget& widget, const ControlLayout& layout) {
    QPalette colors = widget.palette();
    const QColor text = layoutColor(layout.fontColor, colors);
    const QColor background = layoutColor(layout.color, colors);
    // A label with a colour of its own shows its model's colour.
    if (text.isValid() && layout.kind != ControlKind::Label) {
        colors.setColor(QPalette::WindowText, text);
        colors.setColor(QPalette::Text, text);
    }
    // A shape paints its own fill from its model. A panel's colour is its own background only:
    // Qt hands a palette down to the children, and the fields on a panel keep the base colour.
    if (background.isValid() && layout.kind != ControlKind::Shape) {
        colors.setColor(QPalette::Window, background);
        if (!isContainer(layout.kind))
            colors.setColor(QPalette::Base, background);
    }
    widget.setPalette(colors);
}

} // namespace

QWidget* createControlWidget(const ControlLayout& layout, Window& window, QWidget& parent) {
    QWidget* widget = createWidget(layout, window, parent);
    widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
    if (!layout.accessibleName.empty())
        widget->setAccessibleName(toQt(window.codePage(), layout.accessibleName));
    if (!layout.font.face.empty())
        widget->setFont(layoutFont(layout.font, parent.font()));
    // A label that sizes itself to its text has no box to fit its text into.
    if (hasCaption(layout.kind) && !layout.autoSize)
        keepCaptionInBox(*widget, window.control(layout.name));
    applyColors(*widget, layout);
    if (layout.autoSize)
        fitToText(*widget, layout);
    return widget;
}

} // namespace huemill
