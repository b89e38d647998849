#include "tform1.h"

#include "ui/form1_layout.h"
#include "ui/toolkit/control_binding.h"

namespace huemill {
namespace {

void applyControlState(Control& control, const ControlLayout& layout) {
    control.setText(layout.text);
    control.setEnabled(layout.enabled);
    control.setVisible(layout.visible);
    if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
        const ScrollRange& r = layout.range;
        bar->configure(r.min, r.max, r.position, r.lineStep, r.pageStep);
    } else if (auto* edit = dynamic_cast<EditBox*>(&control)) {
        edit->setReadOnly(layout.readOnly);
    } else if (auto* shape = dynamic_cast<Shape*>(&control)) {
        shape->setBrushColor(layout.color.value);
    } else if (auto* label = dynamic_cast<Label*>(&control)) {
        label->setFontColor(layout.fontColor.value);
    } else if (auto* radio = dynamic_cast<RadioButton*>(&control)) {
        radio->setChecked(layout.checked);
    }
}

} // namespace

TForm1::TForm1(Application& application)
    : Form1Controls(application) {
    applyLayout();
    FormCreate();
}

void TForm1::applyLayout() {
    // Start values are set before any handler is bound: no handler runs while the window is
    // being created.
    const WindowLayout& window = form1Window();
    Form1.setText(window.caption);
    Form1.setWidth(window.outerWidth);
    Form1.setHeight(window.outerHeight);
    for (const ControlLayout& layout : form1Controls())
        applyControlState(*find(layout.name), layout);
    for (const MenuLayout& menu : form1Menus())
        find(menu.name)->setText(menu.caption);
    for (const MenuItemLayout& item : form1MenuItems()) {
        auto& menuItem = static_cast<MenuItem&>(*find(item.name));
        menuItem.setText(item.caption);
        menuItem.setShortcut(item.shortcut);
        menuItem.setEnabled(item.enabled);
        menuItem.setChecked(item.checked);
    }
    Form1.setFocus(*find(window.initialFocus));

    for (const ControlLayout& layout : form1Controls()) {
        if (layout.handler)
            bindHandler(
                *find(layout.name), [this, handler = layout.handler] { (this->*handler)(); });
    }
    for (const MenuItemLayout& item : form1MenuItems()) {
        if (item.handler)
            static_cast<MenuItem&>(*find(item.name)).onClick
                = [this, handler = item.handler] { (this->*handler)(); };
    }
}

} // namespace huemill
