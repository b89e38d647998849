/*
 * The public methods pass their arguments to make, which builds the object, stores it at the end
 * of m_made and returns a reference to it. The vector holds pointers, so these references stay
 * good while it grows, until the maker is destroyed. A window or radio group has to be made before
 * the controls that take it, which also makes it outlive them.
 */
#include "control_maker.h"

#include "clickable.h"
#include "combo_box.h"
#include "common_dialogs.h"
#include "edit_box.h"
#include "menu_item.h"
#include "radio_button.h"
#include "scroll_bar.h"
#include "string_grid.h"
#include "window.h"

namespace huemill {

// Popped one by one because a vector's own destructor promises no order: window, group, button go
// as button, group, window.
ControlMaker::~ControlMaker() {
    // The window goes last: its controls leave it as they go.
    while (!m_made.empty())
        m_made.pop_back();
}

template<typename Made, typename... Arguments> Made& ControlMaker::make(Arguments&&... arguments) {
    // make_shared fixes the deleter for Made here, where the type is complete, and the conversion
    // to shared_ptr<void> keeps it.
    auto made = std::make_shared<Made>(std::forward<Arguments>(arguments)...);
    // Taken before the move, which leaves made empty.
    Made& kept = *made;
    m_made.push_back(std::move(made));
    return kept;
}

Window& ControlMaker::window(std::string name) {
    return make<Window>(m_app, std::move(name));
}

Frame& ControlMaker::frame(Window& window, std::string name) {
    return make<Frame>(window, std::move(name));
}

Shape& ControlMaker::shape(Window& window, std::string name) {
    return make<Shape>(window, std::move(name));
}

Label& ControlMaker::label(Window& window, std::string name) {
    return make<Label>(window, std::move(name));
}

Button& ControlMaker::button(Window& window, std::string name) {
    return make<Button>(window, std::move(name));
}

EditBox& ControlMaker::editBox(Window& window, std::string name) {
    return make<EditBox>(window, std::move(name));
}

ComboBox& ControlMaker::comboBox(Window& window, std::string name, std::size_t maxLength) {
    return make<ComboBox>(window, std::move(name), maxLength);
}

ScrollBar& ControlMaker::scrollBar(Window& window, std::string name) {
    return make<ScrollBar>(window, std::move(name));
}

StringGrid& ControlMaker::stringGrid(
    Window& window, std::string name, std::vector<std::size_t> columnLengths) {
    return make<StringGrid>(window, std::move(name), std::move(columnLengths));
}

// Takes no window, so nothing registers it by name; the maker alone keeps it alive for its
// buttons.
RadioGroup& ControlMaker::radioGroup() {
    return make<RadioGroup>();
}

RadioButton& ControlMaker::radioButton(Window& window, std::string name, RadioGroup& group) {
    return make<RadioButton>(window, std::move(name), group);
}

MenuItem& ControlMaker::menuItem(Window& window, std::string name) {
    return make<MenuItem>(window, std::move(name));
}

// Built on the application instead of a window, which must therefore outlive the maker.
ColorDialog& ControlMaker::colorDialog() {
    return make<ColorDialog>(m_app);
}

FileDialog& ControlMaker::fileDialog(FileDialogRequest::Kind kind, Text defaultExtension,
    Text filterDescription, Text filterPattern) {
    return make<FileDialog>(m_app, kind, std::move(defaultExtension), std::move(filterDescription),
        std::move(filterPattern));
}

} // namespace huemill
