/*
 * Moves a colour between its hexadecimal text and its channels: Update reads Edit1 and sets the
 * fields and bars, while channelChange composes Edit1 from the fields and calls Update again. A
 * scrolled bar joins this loop by writing its field. New text must therefore be in Edit1 before
 * Update is called.
 */
#include "refresh.h"

#include "core/codec.h"
#include "form/form1_captions.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/scroll_bar.h"

namespace huemill {

Refresh::Refresh(Form1Controls& form, EditorState& state, ListEntryMatch& listMatch)
    : m_form(form)
    , m_state(state)
    , m_listMatch(listMatch) {
    for (const SampleTarget& target : kSampleTargets)
        m_samples.emplace_back(form, target);
}

void Refresh::FormCreate() {
    m_state = EditorState {};
}

bool Refresh::listsEnabled() const {
    return m_form.EnableLists1.text() == form1_captions::kDisableLists;
}

void Refresh::Update() {
    // All channels are read before any field is set, because a field's handler rewrites Edit1.
    // Going from #000000 to #102030, setting Rval to 16 leaves #100000 for a moment; the values
    // held here still supply 32 and 48.
    const HexPieces pieces = splitHexText(m_form.Edit1.text());
    const int blue = hexToInt(pieces.blue);
    const int green = hexToInt(pieces.green);
    const int red = hexToInt(pieces.red);

    m_form.Rval.setText(channelText(red));
    m_form.Gval.setText(channelText(green));
    m_form.Bval.setText(channelText(blue));

    m_state.currentColor = composeColor(red, green, blue);
    // The swatch takes the target's colour from before this pass stores the new one.
    m_form.Shape2.setBrushColor(m_state.getActiveSampleColor());
    paintActiveSample();

    m_form.RScrollBar1.setPosition(red);
    m_form.gScrollBar1.setPosition(green);
    m_form.bScrollBar1.setPosition(blue);

    // Runs last because nested channelChange calls clear ComboBox1.
    if (listsEnabled())
        m_listMatch.matchListEntry();
}

void Refresh::paintActiveSample() {
    const SampleTarget* target = sampleTarget(m_state.activeTarget);
    // A number without a table row paints and stores nothing; target 2 uses m_samples[1].
    if (!target)
        return;
    m_samples[static_cast<std::size_t>(m_state.activeTarget - 1)].paint(m_state.currentColor);
    m_state.*target->storedColor = m_state.currentColor;
}

void Refresh::channelChange(EditBox& field) {
    // Setting "0" reenters this handler, which then finds text and recurses no further here.
    if (field.text().empty())
        field.setText("0");
    const auto red = parseInteger(m_form.Rval.text());
    const auto green = parseInteger(m_form.Gval.text());
    const auto blue = parseInteger(m_form.Bval.text());
    m_state.currentColor = composeColor(red, green, blue);
    m_form.Edit1.setText(buildHexStr(m_state.currentColor));
    m_form.ComboBox1.setText("");
    Update();
}

void Refresh::showPosition(const ScrollBar& bar, EditBox& field) {
    field.setText(channelText(bar.position()));
}

} // namespace huemill
