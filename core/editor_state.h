// The colour editor's own state: the colour being edited, the sample it applies to, the stored
// colour of each sample, and the brightness factor the channel fields express.
#pragma once

#include "toolkit/color.h"

namespace huemill {

struct EditorState {
    // Which sample the editing applies to.
    static constexpr int kBackground = 1;
    static constexpr int kTextSample1 = 2;
    static constexpr int kTextSample2 = 3;

    Color currentColor = kBlack;
    int activeTarget = kBackground;
    Color backgroundColor = kWhite;
    Color sample1Color = kBlack;
    Color sample2Color = kBlack;
    int lastFactor = 50;

    // The stored colour of the active target; 0 for a target that does not exist.
    Color getActiveSampleColor() const;
};

} // namespace huemill
