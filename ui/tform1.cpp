/*
 * Connects the main window's controls and menu items to the objects that do the work. An event
 * runs the TForm1 method bound to it, and that method passes the call on to a member of Handlers.
 * Those members work on one form, and several are handed the same state and the same refresh.
 * Construction keeps a fixed order: the controls, the Handlers over them, the bindings, then
 * FormCreate.
 */
#include "tform1.h"

#include "core/brightness_factor.h"
#include "core/refresh.h"
#include "core/sample_targets.h"
#include "list/color_list.h"
#include "list/color_list_match.h"
#include "list/list_file_commands.h"
#include "toolkit/combo_box.h"
#include "toolkit/control_binding.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "ui/window_commands.h"

namespace huemill {

// Owns the command objects. They receive the form as Form1Controls, so they are given its controls
// but not TForm1's own methods.
struct TForm1::Handlers {
    Handlers(Form1Controls& form, EditorState& state)
        : listMatch(form)
        , refresh(form, state, listMatch)
        , sampleTargets(form, state, refresh)
        , brightnessFactor(form, state, refresh)
        , colorList(form, refresh)
        , listFileCommands(form, colorList)
        , windowCommands(form) { }

    // Members are constructed in the order declared here, and later ones are handed earlier ones:
    // listMatch goes to refresh, refresh to sampleTargets, brightnessFactor and colorList, and
    // colorList to listFileCommands. Moving a member above one it is handed would pass on an
    // object not yet constructed.
    ColorListMatch listMatch;
    Refresh refresh;
    SampleTargets sampleTargets;
    BrightnessFactor brightnessFactor;
    ColorList colorList;
    ListFileCommands listFileCommands;
    WindowCommands windowCommands;
};

// The forwarding methods dereference m_handlers unchecked, so they may run only once make_unique
// has returned.
TForm1::TForm1(Application& application)
    : Form1Controls(application)
    , m_handlers(std::make_unique<Handlers>(*this, state)) {
    // The controls have their start state already, so no handler runs while the window is being
    // made.
    bindHandlers();
    // Called directly, not through an event. It follows the binding, so a change event raised
    // while it runs already finds its handler.
    FormCreate();
}

// The event bound decides when a handler runs: Shape1 reacts to the mouse press, StringGrid1 to a
// double click, the fields and scroll bars to a change.
void TForm1::bindHandlers() {
    bindHandler(RadioButton1.onClick, *this, &TForm1::RadioButton1Click);
    bindHandler(RadioButton2.onClick, *this, &TForm1::RadioButton2Click);
    bindHandler(RadioButton3.onClick, *this, &TForm1::RadioButton3Click);
    bindHandler(Shape1.onMouseDown, *this, &TForm1::Shape1MouseDown);
    bindHandler(Label2.onClick, *this, &TForm1::Label2Click);
    bindHandler(Label3.onClick, *this, &TForm1::Label3Click);
    bindHandler(ComboBox1.onClick, *this, &TForm1::ComboBox1Click);
    bindHandler(RScrollBar1.onChange, *this, &TForm1::RScrollBar1Change);
    bindHandler(gScrollBar1.onChange, *this, &TForm1::gScrollBar1Change);
    bindHandler(bScrollBar1.onChange, *this, &TForm1::bScrollBar1Change);
    // Unlike the three bars above, whose handlers go to refresh, this one goes to
    // brightnessFactor.
    bindHandler(ScrollBar1.onChange, *this, &TForm1::ScrollBar1Change);
    bindHandler(Button1.onClick, *this, &TForm1::Button1Click);
    bindHandler(Rval.onChange, *this, &TForm1::RvalChange);
    bindHandler(Gval.onChange, *this, &TForm1::GvalChange);
    bindHandler(Bval.onChange, *this, &TForm1::BvalChange);
    bindHandler(StringGrid1.onDblClick, *this, &TForm1::StringGrid1DblClick);
    bindHandler(SetClrBtn.onClick, *this, &TForm1::SetClrBtnClick);
    bindHandler(CloseBtn.onClick, *this, &TForm1::CloseBtnClick);
    bindHandler(ViewLstBtn.onClick, *this, &TForm1::ViewLstBtnClick);
    bindHandler(AddToLstBtn.onClick, *this, &TForm1::AddToLstBtnClick);
    bindHandler(DelFrLstBtn.onClick, *this, &TForm1::DelFrLstBtnClick);
    bindHandler(Open1.onClick, *this, &TForm1::Open1Click);
    bindHandler(Save1.onClick, *this, &TForm1::Save1Click);
    bindHandler(Exit1.onClick, *this, &TForm1::Exit1Click);
    bindHandler(Copy1.onClick, *this, &TForm1::Copy1Click);
    bindHandler(RollUp1.onClick, *this, &TForm1::RollUp1Click);
    bindHandler(StayonTop1.onClick, *this, &TForm1::StayonTop1Click);
    bindHandler(DisableHints1.onClick, *this, &TForm1::DisableHints1Click);
    bindHandler(EnableLists1.onClick, *this, &TForm1::EnableLists1Click);
    bindHandler(Contents1.onClick, *this, &TForm1::Contents1Click);
    bindHandler(About1.onClick, *this, &TForm1::About1Click);
}

// Defaulted here, where Handlers is a complete type, because unique_ptr needs that to delete it.
TForm1::~TForm1() = default;

void TForm1::FormCreate() {
    m_handlers->refresh.FormCreate();
}

// Not bound to an event: it lets code holding the form reach the refresh that the field and bar
// handlers use.
void TForm1::Update() {
    m_handlers->refresh.Update();
}

void TForm1::RvalChange() {
    m_handlers->refresh.RvalChange();
}

void TForm1::GvalChange() {
    m_handlers->refresh.GvalChange();
}

void TForm1::BvalChange() {
    m_handlers->refresh.BvalChange();
}

void TForm1::RScrollBar1Change() {
    m_handlers->refresh.RScrollBar1Change();
}

void TForm1::gScrollBar1Change() {
    m_handlers->refresh.gScrollBar1Change();
}

void TForm1::bScrollBar1Change() {
    m_handlers->refresh.bScrollBar1Change();
}

// The number picks the target and agrees between radio buttons and samples: RadioButton2 and
// Label2 both pass 2, while Shape1 passes 1.
void TForm1::RadioButton1Click() {
    m_handlers->sampleTargets.radioButtonClick(1);
}

void TForm1::RadioButton2Click() {
    m_handlers->sampleTargets.radioButtonClick(2);
}

void TForm1::RadioButton3Click() {
    m_handlers->sampleTargets.radioButtonClick(3);
}

void TForm1::Shape1MouseDown() {
    m_handlers->sampleTargets.sampleClick(1);
}

void TForm1::Label2Click() {
    m_handlers->sampleTargets.sampleClick(2);
}

void TForm1::Label3Click() {
    m_handlers->sampleTargets.sampleClick(3);
}

void TForm1::SetClrBtnClick() {
    m_handlers->sampleTargets.SetClrBtnClick();
}

void TForm1::Copy1Click() {
    m_handlers->sampleTargets.Copy1Click();
}

void TForm1::Button1Click() {
    m_handlers->brightnessFactor.Button1Click();
}

void TForm1::ScrollBar1Change() {
    m_handlers->brightnessFactor.ScrollBar1Change();
}

void TForm1::EnableLists1Click() {
    m_handlers->colorList.EnableLists1Click();
}

void TForm1::AddToLstBtnClick() {
    m_handlers->colorList.AddToLstBtnClick();
}

void TForm1::DelFrLstBtnClick() {
    m_handlers->colorList.DelFrLstBtnClick();
}

void TForm1::ComboBox1Click() {
    m_handlers->colorList.ComboBox1Click();
}

void TForm1::StringGrid1DblClick() {
    m_handlers->colorList.StringGrid1DblClick();
}

void TForm1::ViewLstBtnClick() {
    m_handlers->colorList.ViewLstBtnClick();
}

// Also bound to no event; it runs the same listMatch that refresh was handed.
void TForm1::matchListEntry() {
    m_handlers->listMatch.matchListEntry();
}

void TForm1::Save1Click() {
    m_handlers->listFileCommands.Save1Click();
}

void TForm1::Open1Click() {
    m_handlers->listFileCommands.Open1Click();
}

// The handlers from here on use windowCommands, which is handed the form alone, without state or
// refresh.
void TForm1::RollUp1Click() {
    m_handlers->windowCommands.RollUp1Click();
}

void TForm1::StayonTop1Click() {
    m_handlers->windowCommands.StayonTop1Click();
}

void TForm1::DisableHints1Click() {
    m_handlers->windowCommands.DisableHints1Click();
}

void TForm1::CloseBtnClick() {
    m_handlers->windowCommands.CloseBtnClick();
}

void TForm1::Exit1Click() {
    m_handlers->windowCommands.Exit1Click();
}

void TForm1::Contents1Click() {
    m_handlers->windowCommands.Contents1Click();
}

void TForm1::About1Click() {
    m_handlers->windowCommands.About1Click();
}

} // namespace huemill
