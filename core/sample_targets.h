// Which sample the editing applies to (the radio buttons, or a click on a sample), the colour
// chooser, and copying the hexadecimal text to the clipboard. The refresh itself lives in
// core/refresh.h; showing the chooser and owning the clipboard are the platform's job.
#pragma once

#include "core/editor_state.h"
#include "core/refresh.h"
#include "form/form1_controls.h"

namespace huemill {

class SampleTargets {
public:
    SampleTargets(Form1Controls& form, EditorState& state, Refresh& refresh);

    // The handlers of target k's radio button and of its sample (kSampleTargets): each makes
    // k the active target and shows its stored colour.
    void radioButtonClick(int target) { selectTarget(target); }
    void sampleClick(int target);

    void SetClrBtnClick();
    void Copy1Click();

private:
    void selectTarget(int target);

    Form1Controls& m_form;
    EditorState& m_state;
    Refresh& m_refresh;
};

} // namespace huemill
