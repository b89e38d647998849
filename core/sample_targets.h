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
    SampleTargets(Form1Controls& controls, EditorState& state, Refresh& refresh);

    void RadioButton1Click() { selectTarget(EditorState::kBackground); }
    void RadioButton2Click() { selectTarget(EditorState::kTextSample1); }
    void RadioButton3Click() { selectTarget(EditorState::kTextSample2); }

    void Shape1MouseDown() { clickSample(c.RadioButton1, EditorState::kBackground); }
    void Label2Click() { clickSample(c.RadioButton2, EditorState::kTextSample1); }
    void Label3Click() { clickSample(c.RadioButton3, EditorState::kTextSample2); }

    void SetClrBtnClick();
    void Copy1Click();

private:
    void selectTarget(int target);
    void clickSample(RadioButton& button, int target);

    Form1Controls& c;
    EditorState& state;
    Refresh& refresh;
};

} // namespace huemill
