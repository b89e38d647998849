#include "sample_targets.h"

#include "core/codec.h"

namespace huemill {

SampleTargets::SampleTargets(Form1Controls& controls, EditorState& editorState, Refresh& refresher)
    : c(controls)
    , state(editorState)
    , refresh(refresher) {
}

void SampleTargets::selectTarget(int target) {
    state.activeTarget = target;
    state.currentColor = state.getActiveSampleColor();
    c.Edit1.setText(buildHexStr(state.currentColor));
    refresh.Update();
}

void SampleTargets::clickSample(RadioButton& button, int target) {
    // Checking an unchecked button runs its click handler, which selects the target already;
    // the selection then runs once more, so a click always shows the sample's stored colour.
    button.setChecked(true);
    selectTarget(target);
}

void SampleTargets::SetClrBtnClick() {
    const Color previous = state.getActiveSampleColor();
    c.ColorDialog1.setColor(state.currentColor);
    if (c.ColorDialog1.execute()) {
        state.currentColor = c.ColorDialog1.color();
        c.Edit1.setText(buildHexStr(state.currentColor));
        refresh.Update();
        // A new colour no longer carries the name shown for the old one.
        if (c.Shape1.brushColor() != previous)
            c.ComboBox1.setText("");
    }
    // So that a name for the colour can be typed at once.
    if (refresh.listsEnabled())
        c.Form1.setFocus(c.ComboBox1);
}

void SampleTargets::Copy1Click() {
    c.Edit1.selectAll();
    c.Edit1.copySelectionToClipboard();
}

} // namespace huemill
