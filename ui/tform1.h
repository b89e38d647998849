// The main window: its controls (inherited, so they read as Edit1, Rval, ...), the editor state,
// and the handlers, each of which passes on to the part of the program that owns that concern.
// The constructor gives every control its start state from the layout and binds the handlers.
#pragma once

#include "core/editor_state.h"
#include "core/form1_controls.h"
#include "core/refresh.h"

namespace huemill {

class TForm1 : public Form1Controls {
public:
    explicit TForm1(Application& app);

    EditorState state;

    void FormCreate() { refresh.FormCreate(); }
    void Update() { refresh.Update(); }
    Color getActiveSampleColor() const { return state.getActiveSampleColor(); }

    void RvalChange() { refresh.RvalChange(); }
    void GvalChange() { refresh.GvalChange(); }
    void BvalChange() { refresh.BvalChange(); }
    void RScrollBar1Change() { refresh.RScrollBar1Change(); }
    void gScrollBar1Change() { refresh.gScrollBar1Change(); }
    void bScrollBar1Change() { refresh.bScrollBar1Change(); }

private:
    void applyLayout();

    Refresh refresh { *this, state };
};

} // namespace huemill
