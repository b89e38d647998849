#include "sample_targets.h"

#include "core/codec.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/common_dialogs.h"
#include "toolkit/edit_box.h"
#include "toolkit/radio_button.h"
#include "toolkit/window.h"

namespace huemill {

SampleTargets::SampleTargets(Form1Controls& controls, EditorState& editorState, Refresh& refresher)
    : form(controls)
    , state(editorState)
    , refresh(refresher) {
}

void SampleTargets::selectTarget(int target) {
    state.activeTarget = target;
    state.currentColor = state.getActiveSampleColor();
    form.Edit1.setText(buildHexStr(state.currentColor));
    refresh.Update();
}

void SampleTargets::sampleClick(int target) {
    // Checking an unchecked button runs its click handler, which selects the target already;
    // the selection then runs once more, so a click always shows the sample's stored colour.
    targetRadioButton(form, *sampleTarget(target)).setChecked(true);
    selectTarget(target);
}

void SampleTargets::SetClrBtnClick() {
    const Color previous = state.getActiveSampleColor();
    form.ColorDialog1.setColor(state.currentColor);
    if (form.ColorDialog1.execute()) {
        state.currentColor = form.ColorDialog1.color();
        form.Edit1.setText(buildHexStr(state.currentColor));
        refresh.Update();
        // A new colour no longer carries the name shown for the old one.
        if (form.Shape1.brushColor() != previous)
            form.ComboBox1.setText("");
    }
    // So that a name for the colour can be typed at once.
    if (refresh.listsEnabled())
        form.Form1.setFocus(form.ComboBox1);
}

void SampleTargets::Copy1Click() {
    form.Edit1.selectAll();
    form.Edit1.copySelectionToClipboard();
}

} // namespace huemill
