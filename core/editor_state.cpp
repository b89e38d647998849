/*
 * Turns a target number into its table row, then reads or paints through the row's member
 * pointers, so no function here names a particular sample.
 */
#include "editor_state.h"

#include <iterator>
#include <type_traits>

namespace huemill {

Color EditorState::getActiveSampleColor() const {
    const SampleTarget* target = sampleTarget(activeTarget);
    return target ? this->*target->storedColor : kBlack;
}

const SampleTarget* sampleTarget(int target) {
    // Targets count from 1: with three rows, 0 and 4 give null, while 3 gives index 2.
    if (target < 1 || target > std::ssize(kSampleTargets))
        return nullptr;
    return &kSampleTargets[static_cast<std::size_t>(target - 1)];
}

void paintSample(Form1Controls& form, const SampleTarget& target, Color color) {
    std::visit(
        [&](auto sample) {
            if constexpr (std::is_same_v<decltype(sample), Shape Form1Controls::*>)
                (form.*sample).setBrushColor(color);
            else
                (form.*sample).setFontColor(color);
        },
        target.sample);
}

} // namespace huemill
