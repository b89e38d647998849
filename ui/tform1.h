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

    void FormCreate() { m_refresh.FormCreate(); }
    void Update() { m_refresh.Update(); }
    Color getActiveSampleColor() const { return state.getActiveSampleColor(); }

    void RvalChange() { m_refresh.RvalChange(); }
    void GvalChange() { m_refresh.GvalChange(); }
    void BvalChange() { m_refresh.BvalChange(); }
    void RScrollBar1Change() { m_refresh.RScrollBar1Change(); }
    void gScrollBar1Change() { m_refresh.gScrollBar1Change(); }
    void bScrollBar1Change() { m_refresh.bScrollBar1Change(); }

    // Target k's radio button and its sample: row k - 1 of kSampleTargets (core/editor_state.h).
    void RadioButton1Click() { m_sampleTargets.radioButtonClick(1); }
    void RadioButton2Click() { m_sampleTargets.radioButtonClick(2); }
    void RadioButton3Click() { m_sampleTargets.radioButtonClick(3); }
    void Shape1MouseDown() { m_sampleTargets.sampleClick(1); }
    void Label2Click() { m_sampleTargets.sampleClick(2); }
    void Label3Click() { m_sampleTargets.sampleClick(3); }
    void SetClrBtnClick() { m_sampleTargets.SetClrBtnClick(); }
    void Copy1Click() { m_sampleTargets.Copy1Click(); }

    void Button1Click() { m_brightnessFactor.Button1Click(); }
    void ScrollBar1Change() { m_brightnessFactor.ScrollBar1Change(); }

    void EnableLists1Click() { m_colorList.EnableLists1Click(); }
    void AddToLstBtnClick() { m_colorList.AddToLstBtnClick(); }
    void DelFrLstBtnClick() { m_colorList.DelFrLstBtnClick(); }
    void ComboBox1Click() { m_colorList.ComboBox1Click(); }
    void StringGrid1DblClick() { m_colorList.StringGrid1DblClick(); }
    void ViewLstBtnClick() { m_colorList.ViewLstBtnClick(); }
    void matchListEntry() { m_listMatch.matchListEntry(); }

    void Save1Click() { m_listFileCommands.Save1Click(); }
    void Open1Click() { m_listFileCommands.Open1Click(); }

    void RollUp1Click() { m_windowCommands.RollUp1Click(); }
    void StayonTop1Click() { m_windowCommands.StayonTop1Click(); }
    void DisableHints1Click() { m_windowCommands.DisableHints1Click(); }
    void CloseBtnClick() { m_windowCommands.CloseBtnClick(); }
    void Exit1Click() { m_windowCommands.Exit1Click(); }
    void Contents1Click() { m_windowCommands.Contents1Click(); }
    void About1Click() { m_windowCommands.About1Click(); }

private:
    void bindHandlers();

    ColorListMatch m_listMatch { *this };
    Refresh m_refresh { *this, state, m_listMatch };
    SampleTargets m_sampleTargets { *this, state, m_refresh };
    BrightnessFactor m_brightnessFactor { *this, state, m_refresh };
    ColorList m_colorList { *this, m_refresh };
    ListFileCommands m_listFileCommands { *this, m_colorList };
    WindowCommands m_windowCommands { *this };
};

} // namespace huemill
