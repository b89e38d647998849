/*
 * Finds controls by name and attaches handlers without the caller knowing a control's concrete
 * type. The binding tests the type at run time and stores the handler in the one event member
 * which that type offers.
 */
#include "control_binding.h"

#include "clickable.h"
#include "combo_box.h"
#include "edit_box.h"
#include "radio_button.h"
#include "scroll_bar.h"
#include "string_grid.h"

#include <algorithm>

namespace huemill {

// Names are compared exactly, case included, and the first match wins when two controls share a
// name.
Control* findControl(std::span<Control* const> controls, std::string_view name) {
    const auto found = std::find_if(controls.begin(), controls.end(),
        [&](const Control* control) { return control->name() == name; });
    return found == controls.end() ? nullptr : *found;
}

// A new handler replaces the one bound before. A control of none of these types gets nothing, and
// the handler is dropped silently.
void bindHandler(Control& control, std::function<void()> handler) {
    if (auto* edit = dynamic_cast<EditBox*>(&control))
        edit->onChange = std::move(handler);
    else if (auto* bar = dynamic_cast<ScrollBar*>(&control))
        bar->onChange = std::move(handler);
    else if (auto* button = dynamic_cast<Button*>(&control))
        button->onClick = std::move(handler);
    else if (auto* label = dynamic_cast<Label*>(&control))
        label->onClick = std::move(handler);
    else if (auto* shape = dynamic_cast<Shape*>(&control))
        shape->onMouseDown = std::move(handler);
    else if (auto* radio = dynamic_cast<RadioButton*>(&control))
        radio->onClick = std::move(handler);
    else if (auto* combo = dynamic_cast<ComboBox*>(&control))
        combo->onClick = std::move(handler);
    else if (auto* grid = dynamic_cast<StringGrid*>(&control))
        grid->onDblClick = std::move(handler);
}

} // namespace huemill
