#include "brightness_factor.h"

#include "core/codec.h"
#include "form/form1_captions.h"
#include "toolkit/clickable.h"
#include "toolkit/edit_box.h"
#include "toolkit/scroll_bar.h"

#include <cmath>
#include <cstdint>

namespace huemill {

BrightnessFactor::BrightnessFactor(Form1Controls& form, EditorState& state, Refresh& refresh)
    : m_form(form)
    , m_state(state)
    , m_refresh(refresh) {
}

void BrightnessFactor::Button1Click() {
    // The caption is the mode flag.
    if (m_form.Button1.text() == form1_captions::kFactor)
        switchOn();
    else
        switchOff();
}

void BrightnessFactor::switchOn() {
    m_form.ScrollBar1.setEnabled(true);
    // Scales by 50 / lastFactor when the bar stood elsewhere; a failure there ends the switch.
    m_form.ScrollBar1.setPosition(50);
    m_form.Edit3.setEnabled(true);
    m_form.Edit3.setText("50%");
    m_form.Button1.setText(form1_captions::kDone);
}

void BrightnessFactor::switchOff() {
    // The bar keeps its position; the next switch-on moves it back to 50.
    m_form.ScrollBar1.setEnabled(false);
    m_form.Edit3.setText("");
    m_form.Edit3.setEnabled(false);
    m_form.Button1.setText(form1_captions::kFactor);
    m_state.lastFactor = 50;
    m_refresh.Update();
}

void BrightnessFactor::ScrollBar1Change() {
    const int position = m_form.ScrollBar1.position();
    // Each field's change handler refreshes before the next field is scaled.
    scale(m_form.Bval, position);
    scale(m_form.Rval, position);
    scale(m_form.Gval, position);
    m_form.Edit3.setText(channelText(position) + "%");
    m_state.lastFactor = position;
}

void BrightnessFactor::scale(EditBox& field, int position) {
    // The product is a 32-bit integer that wraps around; the 64-bit product always fits and the
    // conversion back keeps its low 32 bits.
    const auto product = static_cast<std::int32_t>(
        static_cast<std::int64_t>(parseInteger(field.text())) * position);
    // lastFactor is always a bar position (1 to 100) or 50, so the quotient stays within
    // 32 bits; the default rounding mode takes halves to the even neighbour.
    const double scaled = std::nearbyint(static_cast<double>(product) / m_state.lastFactor);
    const std::int32_t value = scaled > 254 ? 255 : static_cast<std::int32_t>(scaled);
    field.setText(channelText(value));
}

} // namespace huemill
