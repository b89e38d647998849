/*
 * Collects the addresses of the window's controls in one list, which the lookup by name searches.
 */
#include "form1_controls.h"

#include "ui/toolkit/control_binding.h"

namespace huemill {

// The list is the struct's last member, so the controls it points to are already made when it is
// filled.
Form1Controls::Form1Controls(Application& application)
    : app(application)
    , controls { &Form1, &Panel1, &Shape1, &Label6, &Label8, &Label9, &Label10, &Label1, &Label2,
        &Label3, &Shape2, &ComboBox1, &RScrollBar1, &gScrollBar1, &bScrollBar1, &GroupBox1,
        &ScrollBar1, &Edit3, &Button1, &Edit1, &Rval, &Gval, &Bval, &StringGrid1, &SetClrBtn,
        &CloseBtn, &ViewLstBtn, &AddToLstBtn, &DelFrLstBtn, &RadioButton1, &RadioButton2,
        &RadioButton3, &File1, &Open1, &Save1, &Exit1, &Edit2, &Copy1, &Options1, &RollUp1,
        &StayonTop1, &DisableHints1, &EnableLists1, &Help1, &Contents1, &About1 } {
    // File1, Edit2, Options1 and Help1 can be found by name but are not added here.
    for (MenuItem* item : { &Open1, &Save1, &Exit1, &Copy1, &RollUp1, &StayonTop1, &DisableHints1,
             &EnableLists1, &Contents1, &About1 })
        Form1.addMenuItem(*item);
}

Control* Form1Controls::find(std::string_view name) const {
    return findControl(controls, name);
}

} // namespace huemill
