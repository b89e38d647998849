// The refresh cycle: Update brings the channel fields, the bars, the swatch and the active sample
// into line with the hexadecimal text in Edit1, and the channel handlers turn a typed or scrolled
// channel into a new hexadecimal text. Setting a field or a bar to a different value runs its
// handler at once, so one change can run nested passes; they end when a pass writes the values
// already in place.
#pragma once

#include "core/editor_state.h"
#include "core/list_entry_match.h"
#include "form/form1_controls.h"

#include <vector>

namespace huemill {

class Refresh {
public:
    // The list's match step runs as the last step of Update while the lists are enabled.
    Refresh(Form1Controls& form, EditorState& state, ListEntryMatch& listMatch);

    void FormCreate();
    void Update();

    void RvalChange() { channelChange(m_form.Rval); }
    void GvalChange() { channelChange(m_form.Gval); }
    void BvalChange() { channelChange(m_form.Bval); }

    void RScrollBar1Change() { showPosition(m_form.RScrollBar1, m_form.Rval); }
    void gScrollBar1Change() { showPosition(m_form.gScrollBar1, m_form.Gval); }
    void bScrollBar1Change() { showPosition(m_form.bScrollBar1, m_form.Bval); }

    bool listsEnabled() const;

private:
    void channelChange(EditBox& field);
    void showPosition(const ScrollBar& bar, EditBox& field);
    void paintActiveSample();

    Form1Controls& m_form;
    EditorState& m_state;
    ListEntryMatch& m_listMatch;
    // Row k - 1 of kSampleTargets' sample.
    std::vector<TargetSample> m_samples;
};

} // namespace huemill
