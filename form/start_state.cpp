/*
 * Checks a window's layout for consistency, then copies its values into the window's control
 * models. References between rows are checked first, then that each registered control has a row,
 * and only after both does the first setter run. The opposite mismatch, a row without a control of
 * its kind, comes to light during the copying, through the lookup by name. Each row passes through
 * the setters shared by all controls and then through a switch on its kind. Nothing is kept
 * between calls.
 */
#include "start_state.h"

#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/string_grid.h"

#include <algorithm>
#include <stdexcept>

namespace huemill {
namespace {

// The model of a row, checked to be of the row's kind, given its kind's own start state.
void applyKindState(Window& window, const ControlLayout& row) {
    // There is no default case, so a new ControlKind needs its own case here; without one its rows
    // would get neither a kind check nor a kind-specific start state.
    switch (row.kind) {
    case ControlKind::Panel:
    case ControlKind::GroupBox:
        // The result is dropped on purpose: the typed lookup is made only to check the kind, as
        // for the other kinds without state of their own here.
        window.control<Frame>(row.name);
        break;
    case ControlKind::Picture:
        window.control<Picture>(row.name);
        break;
    case ControlKind::Shape:
        // Only the value is passed on, not its source, so a row that sets no colour gives the
        // model kBlack. The same holds for a label with kWindowText.
        window.control<Shape>(row.name).setBrushColor(row.color.value);
        break;
    case ControlKind::Label:
        window.control<Label>(row.name).setFontColor(row.fontColor.value);
        break;
    case ControlKind::EditBox:
        window.control<EditBox>(row.name).setReadOnly(row.readOnly);
        break;
    case ControlKind::ComboBox:
        window.control<ComboBox>(row.name);
        break;
    case ControlKind::ScrollBar: {
        const ScrollRange& r = row.range;
        window.control<ScrollBar>(row.name).configure(
            r.min, r.max, r.position, r.lineStep, r.pageStep);
        break;
    }
    case ControlKind::Button:
        window.control<Button>(row.name);
        break;
    case ControlKind::RadioButton:
        window.control<RadioButton>(row.name).setChecked(row.checked);
        break;
    case ControlKind::StringGrid:
        window.control<StringGrid>(row.name);
        break;
    }
}

// A row names its parent, the label beside it, or its menu; each must be a row of the layout,
// and a parent one that comes first and holds controls.
void checkReferences(const FormLayout& layout) {
    const std::string window(layout.window.name);
    // Always throws, so the checks below need no return after calling it.
    const auto fail = [&](std::string_view row, const char* what, std::string_view name) {
        throw std::logic_error("the row " + std::string(row) + " in the layout of " + window
            + " names " + what + " " + std::string(name) + ", which is no row before it");
    };
    for (auto row = layout.controls.begin(); row != layout.controls.end(); ++row) {
        // Only the rows before this one are searched, so a row cannot be its own parent and the
        // first row can name only the window.
        const bool parentFirst = row->parent == layout.window.name
            || std::any_of(layout.controls.begin(), row, [&](const ControlLayout& earlier) {
                   return earlier.name == row->parent
                       && (earlier.kind == ControlKind::Panel
                           || earlier.kind == ControlKind::GroupBox);
               });
        if (!parentFirst)
            fail(row->name, "the parent", row->parent);
        // An empty name means no label. Unlike a parent, the label may come later, so the whole
        // list is searched.
        if (!row->labelledBy.empty()
            && std::ranges::find(layout.controls, row->labelledBy, &ControlLayout::name)
                == layout.controls.end())
            fail(row->name, "the label", row->labelledBy);
    }
    for (const MenuItemLayout& item : layout.menuItems) {
        if (std::ranges::find(layout.menus, item.menu, &MenuLayout::name) == layout.menus.end())
            fail(item.name, "the menu", item.menu);
    }
}

// Menus and their items count too, because they are registered with the window as controls. The
// lambdas take auto& since the three row types share only a name.
bool hasRow(const FormLayout& layout, const std::string& name) {
    return std::ranges::any_of(layout.controls, [&](auto& row) { return row.name == name; })
        || std::ranges::any_of(layout.menus, [&](auto& row) { return row.name == name; })
        || std::ranges::any_of(layout.menuItems, [&](auto& row) { return row.name == name; });
}

} // namespace

const ControlLayout& FormLayout::control(std::string_view name) const {
    // If two rows share a name, the first is found. The reference returned points into the array
    // behind the span, not into this object.
    const auto found = std::ranges::find(controls, name, &ControlLayout::name);
    if (found == controls.end())
        throw std::logic_error(
            "no row for " + std::string(name) + " in the layout of " + std::string(window.name));
    return *found;
}

void applyStartState(Window& window, const FormLayout& layout) {
    checkReferences(layout);
    // This catches a control added to a window class but not to its layout, which the loops over
    // rows below would never visit.
    for (const Control* control : window.controls()) {
        if (!hasRow(layout, control->name()))
            throw std::logic_error("the control " + control->name()
                + " has no row in the layout of " + std::string(layout.window.name));
    }
    window.setText(layout.window.caption);
    window.setWidth(layout.window.outerWidth);
    window.setHeight(layout.window.outerHeight);
    for (const ControlLayout& row : layout.controls) {
        Control& control = window.control(row.name);
        control.setText(row.text);
        control.setEnabled(row.enabled);
        control.setVisible(row.visible);
        applyKindState(window, row);
    }
    for (const MenuLayout& menu : layout.menus)
        window.control<MenuItem>(menu.name).setText(menu.caption);
    for (const MenuItemLayout& row : layout.menuItems) {
        auto& item = window.control<MenuItem>(row.name);
        item.setText(row.caption);
        item.setShortcut(row.shortcut);
        item.setEnabled(row.enabled);
        item.setChecked(row.checked);
    }
    // Focus comes last, when every row's enabled and visible state is already set. An empty name
    // leaves the focus alone.
    if (!layout.window.initialFocus.empty())
        window.setFocus(window.control(layout.window.initialFocus));
}

} // namespace huemill
