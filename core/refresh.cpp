#include "refresh.h"

#include "core/codec.h"
#include "form/form1_captions.h"

namespace huemill {

Refresh::Refresh(Form1Controls& controls, EditorState& editorState, ListEntryMatch& entryMatch)
    : c(controls)
    , state(editorState)
    , listMatch(entryMatch) {
}

void Refresh::FormCreate() {
    state = EditorState {};
}

bool Refresh::listsEnabled() const {
    return c.EnableLists1.text() == form1_captions::kDisableLists;
}

void Refresh::Update() {
    const HexPieces pieces = splitHexText(c.Edit1.text());
    const int blue = hexToInt(pieces.blue);
    const int green = hexToInt(pieces.green);
    const int red = hexToInt(pieces.red);

    c.Rval.setText(channelText(red));
    c.Gval.setText(channelText(green));
    c.Bval.setText(channelText(blue));

    state.currentColor = composeColor(red, green, blue);
    // The swatch takes the target's colour from before this pass stores the new one.
    c.Shape2.setBrushColor(state.getActiveSampleColor());
    paintActiveSample();

    c.RScrollBar1.setPosition(red);
    c.gScrollBar1.setPosition(green);
    c.bScrollBar1.setPosition(blue);

    if (listsEnabled())
        listMatch.matchListEntry();
}

void Refresh::paintActiveSample() {
    switch (state.activeTarget) {
    case EditorState::kBackground:
        c.Shape1.setBrushColor(state.currentColor);
        state.backgroundColor = state.currentColor;
        break;
    case EditorState::kTextSample1:
        c.Label2.setFontColor(state.currentColor);
        state.sample1Color = state.currentColor;
        break;
    case EditorState::kTextSample2:
        c.Label3.setFontColor(state.currentColor);
        state.sample2Color = state.currentColor;
        break;
    default:
        break;
    }
}

void Refresh::channelChange(EditBox& field) {
    if (field.text().empty())
        field.setText("0");
    const auto red = parseInteger(c.Rval.text());
    const auto green = parseInteger(c.Gval.text());
    const auto blue = parseInteger(c.Bval.text());
    state.currentColor = composeColor(red, green, blue);
    c.Edit1.setText(buildHexStr(state.currentColor));
    c.ComboBox1.setText("");
    Update();
}

void Refresh::showPosition(const ScrollBar& bar, EditBox& field) {
    field.setText(channelText(bar.position()));
}

} // namespace huemill
