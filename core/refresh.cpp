#include "refresh.h"

#include "core/codec.h"
#include "form/form1_captions.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/scroll_bar.h"

namespace huemill {

Refresh::Refresh(Form1Controls& controls, EditorState& editorState, ListEntryMatch& entryMatch)
    : form(controls)
    , state(editorState)
    , listMatch(entryMatch) {
}

void Refresh::FormCreate() {
    state = EditorState {};
}

bool Refresh::listsEnabled() const {
    return form.EnableLists1.text() == form1_captions::kDisableLists;
}

void Refresh::Update() {
    const HexPieces pieces = splitHexText(form.Edit1.text());
    const int blue = hexToInt(pieces.blue);
    const int green = hexToInt(pieces.green);
    const int red = hexToInt(pieces.red);

    form.Rval.setText(channelText(red));
    form.Gval.setText(channelText(green));
    form.Bval.setText(channelText(blue));

    state.currentColor = composeColor(red, green, blue);
    // The swatch takes the target's colour from before this pass stores the new one.
    form.Shape2.setBrushColor(state.getActiveSampleColor());
    paintActiveSample();

    form.RScrollBar1.setPosition(red);
    form.gScrollBar1.setPosition(green);
    form.bScrollBar1.setPosition(blue);

    if (listsEnabled())
        listMatch.matchListEntry();
}

void Refresh::paintActiveSample() {
    const SampleTarget* target = sampleTarget(state.activeTarget);
    if (!target)
        return;
    paintSample(form, *target, state.currentColor);
    state.*target->storedColor = state.currentColor;
}

void Refresh::channelChange(EditBox& field) {
    if (field.text().empty())
        field.setText("0");
    const auto red = parseInteger(form.Rval.text());
    const auto green = parseInteger(form.Gval.text());
    const auto blue = parseInteger(form.Bval.text());
    state.currentColor = composeColor(red, green, blue);
    form.Edit1.setText(buildHexStr(state.currentColor));
    form.ComboBox1.setText("");
    Update();
}

void Refresh::showPosition(const ScrollBar& bar, EditBox& field) {
    field.setText(channelText(bar.position()));
}

} // namespace huemill
