// Makes and owns a window's controls and dialogs, for a class that names them as references:
// such a class needs only the controls' declarations, so that a file that uses a window's
// controls includes the headers of the kinds it uses, and a change to one kind's header rebuilds
// only the files that use that kind. Each is made when asked, so the order of the requests is
// the order of creation (the window's order of its controls), and all are destroyed in the
// reverse order when the maker goes.
#pragma once

#include "platform_services.h"
#include "text.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace huemill {

class Application;
class Button;
class ColorDialog;
class ComboBox;
class EditBox;
class FileDialog;
class Frame;
class Label;
class MenuItem;
class RadioButton;
class RadioGroup;
class ScrollBar;
class Shape;
class StringGrid;
class Window;

class ControlMaker {
public:
    explicit ControlMaker(Application& app)
        : m_app(app) { }
    ~ControlMaker();
    ControlMaker(const ControlMaker&) = delete;
    ControlMaker& operator=(const ControlMaker&) = delete;

    Window& window(std::string name);
    Frame& frame(Window& window, std::string name);
    Shape& shape(Window& window, std::string name);
    Label& label(Window& window, std::string name);
    Button& button(Window& window, std::string name);
    EditBox& editBox(Window& window, std::string name);
    ComboBox& comboBox(Window& window, std::string name, std::size_t maxLength);
    ScrollBar& scrollBar(Window& window, std::string name);
    StringGrid& stringGrid(
        Window& window, std::string name, std::vector<std::size_t> columnLengths);
    RadioGroup& radioGroup();
    RadioButton& radioButton(Window& window, std::string name, RadioGroup& group);
    MenuItem& menuItem(Window& window, std::string name);
    ColorDialog& colorDialog();
    FileDialog& fileDialog(FileDialogRequest::Kind kind, Text defaultExtension,
        Text filterDescription, Text filterPattern);

private:
    template<typename Made, typename... Arguments> Made& make(Arguments&&... arguments);

    Application& m_app;
    // Each keeps the deleter of its own kind, so that this header needs no kind's definition.
    std::vector<std::shared_ptr<void>> m_made;
};

} // namespace huemill
