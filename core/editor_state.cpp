#include "editor_state.h"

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

std::function<void()>& sampleChosenEvent(Form1Controls& form, const SampleTarget& target) {
    switch (target.shows) {
    case SampleShows::Fill:
        return form.Form1.control<Shape>(target.sample).onMouseDown;
    case SampleShows::TextColor:
        return form.Form1.control<Label>(target.sample).onClick;
    }
    throw std::logic_error("the sample " + std::string(target.sample) + " is of no kind");
}

} // namespace huemill
