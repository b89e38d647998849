#include "editor_state.h"

namespace huemill {

Color EditorState::getActiveSampleColor() const {
    switch (activeTarget) {
    case kBackground:
        return backgroundColor;
    case kTextSample1:
        return sample1Color;
    case kTextSample2:
        return sample2Color;
    default:
        return kBlack;
    }
}

} // namespace huemill
