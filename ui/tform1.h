// The main window: its controls (inherited, so they read as Edit1, Rval, ...), the editor state,
// and the handlers, each of which passes on to the part of the program that owns that concern.
// Its controls come with their start state (form/form1_controls.h); the constructor binds each
// handler to its control in one place, bindHandlers, and runs FormCreate.
#pragma once

#include "core/brightness_factor.h"
#include "core/editor_state.h"
#include "core/refresh.h"
#include "core/sample_targets.h"
#include "form/form1_controls.h"
#include "list/color_list.h"
#include "list/color_list_match.h"
#include "list/list_file_commands.h"
#include "ui/window_commands.h"

namespace huemill {

class TForm1 : public Form1Controls {
public:
    explicit TForm1(Application& app);

    EditorState state;

    void FormCreate() { refresh.FormCreate(); }
    void Update() { refresh.Update(); }
    Color getActiveSampleColor() const { return state.getActiveSampleColor(); }

    void RvalChange() { refresh.RvalChange(); }
    void GvalChange() { refresh.GvalChange(); }
    void BvalChange() { refresh.BvalChange(); }
    void RScrollBar1Change() { refresh.RScrollBar1Change(); }
    void gScrollBar1Change() { refresh.gScrollBar1Change(); }
    void bScrollBar1Change() { refresh.bScrollBar1Change(); }

    // Target k's radio button and its sample: row k - 1 of kSampleTargets (core/editor_state.h).
    void RadioButton1Click() { sampleTargets.radioButtonClick(1); }
    void RadioButton2Click() { sampleTargets.radioButtonClick(2); }
    void RadioButton3Click() { sampleTargets.radioButtonClick(3); }
    void Shape1MouseDown() { sampleTargets.sampleClick(1); }
    void Label2Click() { sampleTargets.sampleClick(2); }
    void Label3Click() { sampleTargets.sampleClick(3); }
    void SetClrBtnClick() { sampleTargets.SetClrBtnClick(); }
    void Copy1Click() { sampleTargets.Copy1Click(); }

    void Button1Click() { brightnessFactor.Button1Click(); }
    void ScrollBar1Change() { brightnessFactor.ScrollBar1Change(); }

    void EnableLists1Click() { colorList.EnableLists1Click(); }
    void AddToLstBtnClick() { colorList.AddToLstBtnClick(); }
    void DelFrLstBtnClick() { colorList.DelFrLstBtnClick(); }
    void ComboBox1Click() { colorList.ComboBox1Click(); }
    void StringGrid1DblClick() { colorList.StringGrid1DblClick(); }
    void ViewLstBtnClick() { colorList.ViewLstBtnClick(); }
    void matchListEntry() { listMatch.matchListEntry(); }

    void Save1Click() { listFileCommands.Save1Click(); }
    void Open1Click() { listFileCommands.Open1Click(); }

    void RollUp1Click() { windowCommands.RollUp1Click(); }
    void StayonTop1Click() { windowCommands.StayonTop1Click(); }
    void DisableHints1Click() { windowCommands.DisableHints1Click(); }
    void CloseBtnClick() { windowCommands.CloseBtnClick(); }
    void Exit1Click() { windowCommands.Exit1Click(); }
    void Contents1Click() { windowCommands.Contents1Click(); }
    void About1Click() { windowCommands.About1Click(); }

private:
    void bindHandlers();

    ColorListMatch listMatch { *this };
    Refresh refresh { *this, state, listMatch };
    SampleTargets sampleTargets { *this, state, refresh };
    BrightnessFactor brightnessFactor { *this, state, refresh };
    ColorList colorList { *this, refresh };
    ListFileCommands listFileCommands { *this, colorList };
    WindowCommands windowCommands { *this };
};

} // namespace huemill
