/*
 * Turns a target number into its row of kSampleTargets, and that row into a stored colour, a radio
 * button or a sample control. Controls are looked up by name in the window. TargetSample does this
 * once, on construction, and keeps a reference, so the form must outlive it.
 */
#include "editor_state.h"

#include "toolkit/clickable.h"
#include "toolkit/radio_button.h"
#include "toolkit/window.h"

#include <iterator>
#include <stdexcept>

namespace huemill {

Color EditorState::getActiveSampleColor() const {
    const SampleTarget* target = sampleTarget(activeTarget);
    return target ? this->*target->storedColor : kBlack;
}

const SampleTarget* sampleTarget(int target) {
    // Targets count from 1, so with three rows 0, -1 and 4 all give null; std::ssize keeps the
    // comparison signed.
    if (target < 1 || target > std::ssize(kSampleTargets))
        return nullptr;
    return &kSampleTargets[static_cast<std::size_t>(target - 1)];
}

RadioButton& targetRadioButton(Form1Controls& form, const SampleTarget& target) {
    return form.Form1.control<RadioButton>(target.radioButton);
}

namespace {

Control& sampleOfKind(Form1Controls& form, const SampleTarget& target) {
    switch (target.shows) {
    case SampleShows::Fill:
        return form.Form1.control<Shape>(target.sample);
    case SampleShows::TextColor:
        return form.Form1.control<Label>(target.sample);
    }
    // Reached only when shows holds a value outside the enumerators, since both cases return.
    throw std::logic_error("the sample " + std::string(target.sample) + " is of no kind");
}

} // namespace

TargetSample::TargetSample(Form1Controls& form, const SampleTarget& target)
    : m_shows(target.shows)
    , m_sample(sampleOfKind(form, target)) {
}

void TargetSample::paint(Color color) const {
    // The constructor found the sample by this kind.
    switch (m_shows) {
    case SampleShows::Fill:
        static_cast<Shape&>(m_sample).setBrushColor(color);
        return;
    case SampleShows::TextColor:
        static_cast<Label&>(m_sample).setFontColor(color);
        return;
    }
}

} // namespace huemill
