// The state every control shares: name, text, enabled and visible. Models keep the state and
// run the program's handlers by the notification rules; a binding mirrors them on screen by
// listening to viewChanged and turns what the user does into the models' user actions.
//
// Map of the program, each layer including only those before it: toolkit/ holds these models
// and the platform services; form/ each window described once (its controls, registered with
// it, and its layout as data); core/ the colour editor; list/ the colour list and its files; ui/
// the window classes that bind the handlers, the window commands and the start-up; qt/ the
// Qt widgets that show the models, built from the layouts; app/ the QApplication and main.
#pragma once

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
    // A control on its own, as the toolkit's tests make them.
    Control(Application& app, std::string name);
    // A control of a window: it registers with the window, which finds it by its name.
    Control(Window& window, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }

    const Text& text() const { return m_text; }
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
    // Replaces the text when it differs, without running textChanged; tells whether it did.
    bool replaceText(Text text);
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
    Text m_text;
    bool m_enabled = true;
    bool m_visible = true;
    bool m_viewPending = false;
};

} // namespace huemill
