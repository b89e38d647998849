// The state every control shares: name, text, enabled and visible. Models keep the state and
// run the program's handlers by the notification rules; a binding mirrors them on screen by
// listening to viewChanged and turns what the user does into the models' user actions. The map
// of the program's layers, with the road of a user action through them, is ARCHITECTURE.md.
#pragma once

#include "shared_text.h"
#include "signal.h"
#include "text.h"

#include <functional>
#include <string>

namespace huemill {

class Application;
class CodePage;
class Window;

class Control {
public:
    // A control on its own, as the toolkit's tests make them. Its text holds maxLength bytes at
    // most: a longer text is cut, before a letter whose marks the cut would leave out.
    Control(Application& app, std::string name, std::size_t maxLength = kMaxTextLength);
    // A control of a window: it registers with the window, which finds it by its name.
    Control(Window& window, std::string name, std::size_t maxLength = kMaxTextLength);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }

    const Text& text() const { return m_text; }
    std::size_t maxLength() const { return m_maxLength; }
    // Compares first: an equal text changes nothing and runs nothing.
    void setText(Text text);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);

    // The code page of the application the control belongs to, which its texts are held in.
    const CodePage& codePage() const;

    // Emitted after a change of what the control shows: at once outside a failure unit, and once
    // when the outermost unit ends for all the changes made inside it.
    Signal<> viewChanged;

protected:
    Application& app() { return m_app; }
    // What the control shows has changed.
    void notifyView();
    // Runs the handler of a user action as one unit, while the control is enabled and the
    // handler is set.
    void runUserHandler(const std::function<void()>& handler);
    // Replaces the text when it differs, without running textChanged; tells whether it did.
    bool replaceText(Text text);
    // The same for the text a user's edit leaves, except that where the limit would cut into
    // what the edit left as it was (a mark typed after the last letter that fits), nothing
    // changes.
    bool replaceEditedText(Text text);
    // A text of a list the control holds (an item, a cell) within a limit, cut as the control's
    // own text is.
    SharedText limited(const SharedText& text, std::size_t maxLength) const;
    // Runs after a text set from code replaced the text by a different one.
    virtual void textChanged() { }

private:
    friend class ViewUpdates;
    // The test is inline, telling the listeners is not: the views' updates at the end of every
    // action stay small where no view listens.
    void showView() {
        if (viewChanged.connected())
            tellListeners();
    }
    void tellListeners();

    Application& m_app;
    Window* m_window = nullptr; // the window it registered with, if any
    std::string m_name;
    std::size_t m_maxLength;
    Text m_text;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_viewPending = false;
};

} // namespace huemill
