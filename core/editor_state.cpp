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
    if (target < 1 || target > std::ssize(kSampleTargets))
        return nullptr;
    return &kSampleTargets[static_cast<std::size_t>(target - 1)];
}

RadioButton& targetRadioButton(Form1Controls& form, const SampleTarget& target) {
    return form.Form1.control<RadioButton>(target.radioButton);
}

void paintSample(Form1Controls& form, const SampleTarget& target, Color color) {
    switch (target.shows) {
    case SampleShows::Fill:
        form.Form1.control<Shape>(target.sample).setBrushColor(color);
        return;
    case SampleShows::TextColor:
        form.Form1.control<Label>(target.sample).setFontColor(color);
        return;
    }
}

} // namespace huemill
