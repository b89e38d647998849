// The colour editor's own state: the colour being edited, the sample it applies to, the stored
// colour of each sample, and the brightness factor the channel fields express. Beside it, the
// table of samples the editing can apply to, which everything that deals with a sample reads:
// a new sample is one row here, one stored colour, and its controls' rows in form/.
#pragma once

#include "form/form1_controls.h"
#include "toolkit/color.h"

#include <array>
#include <variant>

namespace huemill {

struct EditorState {
    Color currentColor = kBlack;
    // Which sample the editing applies to: row activeTarget - 1 of kSampleTargets.
    int activeTarget = 1;
    Color backgroundColor = kWhite;
    Color sample1Color = kBlack;
    Color sample2Color = kBlack;
    int lastFactor = 50;

    // The stored colour of the active target; 0 for a target that does not exist.
    Color getActiveSampleColor() const;
};

// A sample the editing can apply to: the radio button that chooses it, the control that shows
// its colour (a shape as its fill, a label as its text colour; a click on it chooses the sample
// too), and where its colour is kept.
struct SampleTarget {
    RadioButton Form1Controls::*radioButton;
    std::variant<Shape Form1Controls::*, Label Form1Controls::*> sample;
    Color EditorState::*storedColor;
};

// Target k is row k - 1.
inline constexpr std::array kSampleTargets {
    SampleTarget {
        &Form1Controls::RadioButton1, &Form1Controls::Shape1, &EditorState::backgroundColor },
    SampleTarget {
        &Form1Controls::RadioButton2, &Form1Controls::Label2, &EditorState::sample1Color },
    SampleTarget {
        &Form1Controls::RadioButton3, &Form1Controls::Label3, &EditorState::sample2Color },
};

// The row of target k, or none for a number that is no target.
const SampleTarget* sampleTarget(int target);

// Shows a colour on the target's sample.
void paintSample(Form1Controls& form, const SampleTarget& target, Color color);

} // namespace huemill
