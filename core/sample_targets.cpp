#include "sample_targets.h"

#include "core/codec.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/common_dialogs.h"
#include "toolkit/edit_box.h"
#include "toolkit/radio_button.h"
#include "toolkit/window.h"

namespace huemill {

SampleTargets::SampleTargets(Form1Controls& form, EditorState& state, Refresh& refresh)
    : m_form(form)
    , m_state(state)
    , m_refresh(refresh) {
}

void SampleTargets::selectTarget(int target) {
    m_state.activeTarget = target;
    m_state.currentColor = m_state.getActiveSampleColor();
    m_form.Edit1.setText(buildHexStr(m_state.currentColor));
    m_refresh.Update();
}

void SampleTargets::sampleClick(int target) {
    // Checking an unchecked button runs its click handler, which selects the target already;
    // the selection then runs once more, so a click always shows the sample's stored colour.
    targetRadioButton(m_form, *sampleTarget(target)).setChecked(true);
    selectTarget(target);
}

void SampleTargets::SetClrBtnClick() {
    const Color previous = m_state.getActiveSampleColor();
    m_form.ColorDialog1.setColor(m_state.currentColor);
    if (m_form.ColorDialog1.execute()) {
        m_state.currentColor = m_form.ColorDialog1.color();
        m_form.Edit1.setText(buildHexStr(m_state.currentColor));
        m_refresh.Update();
        // A new colour no longer carries the name shown for the old one.
        if (m_form.Shape1.brushColor() != previous)
            m_form.ComboBox1.setText("");
    }
    // So that a name for the colour can be typed at once.
    if (m_refresh.listsEnabled())
        m_form.Form1.setFocus(m_form.ComboBox1);
}

void SampleTargets::Copy1Click() {
    m_form.Edit1.selectAll();
    m_form.Edit1.copySelectionToClipboard();
}

} // namespace huemill
