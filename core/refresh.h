// The refresh cycle: Update brings the channel fields, the bars, the swatch and the active sample
// into line with the hexadecimal text in Edit1, and the channel handlers turn a typed or scrolled
// channel into a new hexadecimal text. Setting a field or a bar to a different value runs its
// handler at once, so one change can run nested passes; they end when a pass writes the values
// already in place.
#pragma once

#include "core/editor_state.h"
#include "core/list_entry_match.h"
#include "form/form1_controls.h"

namespace huemill {

class Refresh {
public:
    // The list's match step runs as the last step of Update while the lists are enabled.
    Refresh(Form1Controls& controls, EditorState& state, ListEntryMatch& listMatch);

    void FormCreate();
    void Update();

    void RvalChange() { channelChange(form.Rval); }
    void GvalChange() { channelChange(form.Gval); }
    void BvalChange() { channelChange(form.Bval); }

    void RScrollBar1Change() { showPosition(form.RScrollBar1, form.Rval); }
    void gScrollBar1Change() { showPosition(form.gScrollBar1, form.Gval); }
    void bScrollBar1Change() { showPosition(form.bScrollBar1, form.Bval); }

    bool listsEnabled() const;

private:
    void channelChange(EditBox& field);
    void showPosition(const ScrollBar& bar, EditBox& field);
    void paintActiveSample();

    Form1Controls& form;
    EditorState& state;
    ListEntryMatch& listMatch;
};

} // namespace huemill
