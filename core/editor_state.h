// The colour editor's own state: the colour being edited, the sample it applies to, the stored
// colour of each sample, and the brightness factor the channel fields express. Beside it, the
// table of samples the editing can apply to, which everything that deals with a sample reads:
// a new sample of a kind below is one row here, one stored colour, and its two controls' rows in
// form/.
#pragma once

#include "form/form1_controls.h"
#include "toolkit/color.h"

#include <array>
#include <string_view>

namespace huemill {

class Control;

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

// How a sample shows its colour, which also tells what control it is and how the user picks it.
// A new kind is one name here and one case in TargetSample::paint.
enum class SampleShows {
    Fill, // a shape's fill; pressing a mouse button on it chooses the sample
    TextColor, // a label's text colour; a click on it chooses the sample
};

// A sample the editing can apply to: the radio button that chooses it, how its sample shows the
// colour, the sample, and where its colour is kept. The two controls are named as the window
// names them, and found there by their kind.
struct SampleTarget {
    std::string_view radioButton;
    SampleShows shows;
    std::string_view sample;
    Color EditorState::*storedColor;
};

// Target k is row k - 1.
inline constexpr std::array kSampleTargets {
    SampleTarget { "RadioButton1", SampleShows::Fill, "Shape1", &EditorState::backgroundColor },
    SampleTarget { "RadioButton2", SampleShows::TextColor, "Label2", &EditorState::sample1Color },
    SampleTarget { "RadioButton3", SampleShows::TextColor, "Label3", &EditorState::sample2Color },
};

// The row of target k, or none for a number that is no target.
const SampleTarget* sampleTarget(int target);

// The radio button that chooses the target. Throws std::logic_error naming it when it is no radio
// button of the window.
RadioButton& targetRadioButton(Form1Controls& form, const SampleTarget& target);

// A target's sample as the window holds it, found once by the name and kind of its row, so that
// a refresh paints it without looking it up. Throws std::logic_error naming the sample when it is
// no control of the window or not of its row's kind.
class TargetSample {
public:
    TargetSample(Form1Controls& form, const SampleTarget& target);

    // Shows a colour on the sample.
    void paint(Color color) const;

private:
    SampleShows m_shows;
    Control& m_sample;
};

} // namespace huemill
