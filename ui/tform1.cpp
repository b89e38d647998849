#include "tform1.h"

#include "toolkit/combo_box.h"
#include "toolkit/control_binding.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"

namespace huemill {

TForm1::TForm1(Application& application)
    : Form1Controls(application) {
    // The controls have their start state already, so no handler runs while the window is being
    // made.
    bindHandlers();
    FormCreate();
}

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

} // namespace huemill
