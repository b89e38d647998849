#include "control_widgets.h"

#include "button_widgets.h"
#include "combo_box_widget.h"
#include "edit_box_widget.h"
#include "fonts.h"
#include "frame_widgets.h"
#include "label_widget.h"
#include "layout_colors.h"
#include "scroll_bar_widget.h"
#include "shape_widget.h"
#include "string_grid_widget.h"

namespace huemill {
namespace {

template<typename Model> Model& as(Control& model) {
    return dynamic_cast<Model&>(model);
}

QWidget* createWidget(const ControlLayout& layout, Control& model, QWidget& parent) {
    switch (layout.kind) {
    case ControlKind::Panel:
        return new PanelWidget(model, &parent);
    case ControlKind::GroupBox:
        return new GroupBoxWidget(model, &parent);
    case ControlKind::Shape:
        return new ShapeWidget(as<Shape>(model), &parent);
    case ControlKind::Label: {
        auto* label = new LabelWidget(
            as<Label>(model), layout.fontColor.source == LayoutColor::Source::Fixed, &parent);
        label->setWordWrap(layout.wordWrap);
        // An opaque label paints its parent's colour behind its text; a transparent one lets
        // what lies under it show, as the samples over the background area do.
        label->setAutoFillBackground(!layout.transparent);
        return label;
    }
    case ControlKind::EditBox:
        return new EditBoxWidget(as<EditBox>(model), &parent);
    case ControlKind::ComboBox: {
        auto* combo = new ComboBoxWidget(as<ComboBox>(model), &parent);
        if (layout.itemHeight > 0)
            combo->setItemHeight(layout.itemHeight);
        return combo;
    }
    case ControlKind::ScrollBar:
        return new ScrollBarWidget(as<ScrollBar>(model), &parent);
    case ControlKind::Button:
        return new ButtonWidget(as<Button>(model), &parent);
    case ControlKind::RadioButton:
        return new RadioButtonWidget(as<RadioButton>(model), &parent);
    case ControlKind::StringGrid:
        return new StringGridWidget(
            as<StringGrid>(model), layout.defaultColumnWidth, layout.defaultRowHeight, &parent);
    }
    return nullptr;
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

QWidget* createControlWidget(const ControlLayout& layout, Control& model, QWidget& parent) {
    QWidget* widget = createWidget(layout, model, parent);
    widget->setGeometry(layout.left, layout.top, layout.width, layout.height);
    if (!layout.font.face.empty())
        widget->setFont(layoutFont(layout.font, parent.font()));
    applyColors(*widget, layout);
    return widget;
}

} // namespace huemill
