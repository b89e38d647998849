// The brightness factor: Button1 switches the mode on ("Factor") and off ("Done"); while it is on,
// each move of ScrollBar1 rescales the three channel fields from the factor in force before the
// move (lastFactor) to the new position. The fields' own handlers do the refresh.
#pragma once

#include "core/editor_state.h"
#include "core/refresh.h"
#include "form/form1_controls.h"

namespace huemill {

class BrightnessFactor {
public:
    BrightnessFactor(Form1Controls& form, EditorState& state, Refresh& refresh);

    void Button1Click();
    void ScrollBar1Change();

private:
    void switchOn();
    void switchOff();
    void scale(EditBox& field, int position);

    Form1Controls& m_form;
    EditorState& m_state;
    Refresh& m_refresh;
};

} // namespace huemill
