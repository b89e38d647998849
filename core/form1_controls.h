// Every control of the main window as a model, with the dialogs the window owns. The controls
// hold the program's data: the text of Edit1 is the colour on display, the items of ComboBox1 and
// the cells of StringGrid1 are the colour list. Start values come from the window layout
// (ui/form1_layout.h); the handlers are bound by TForm1.
#pragma once

#include "ui/toolkit/clickable.h"
#include "ui/toolkit/combo_box.h"
#include "ui/toolkit/common_dialogs.h"
#include "ui/toolkit/edit_box.h"
#include "ui/toolkit/menu_item.h"
#include "ui/toolkit/radio_button.h"
#include "ui/toolkit/scroll_bar.h"
#include "ui/toolkit/string_grid.h"
#include "ui/toolkit/window.h"

#include <string_view>
#include <vector>

namespace huemill {

struct Form1Controls {
    // The columns of StringGrid1: row i holds entry i's name and colour text.
    static constexpr int kNameColumn = 0;
    static constexpr int kColourColumn = 1;

    explicit Form1Controls(Application& application);
    Form1Controls(const Form1Controls&) = delete;
    Form1Controls& operator=(const Form1Controls&) = delete;

    // The control of that name, or null.
    Control* find(std::string_view name) const;
    const std::vector<Control*>& all() const { return controls; }

    Application& app;
    Window Form1 { app, "Form1" };

    Frame Panel1 { app, "Panel1" };
    Shape Shape1 { app, "Shape1" };
    Label Label6 { app, "Label6" };
    Label Label8 { app, "Label8" };
    Label Label9 { app, "Label9" };
    Label Label10 { app, "Label10" };
    Label Label1 { app, "Label1" };
    Label Label2 { app, "Label2" };
    Label Label3 { app, "Label3" };
    Shape Shape2 { app, "Shape2" };
    ComboBox ComboBox1 { app, "ComboBox1" };
    ScrollBar RScrollBar1 { app, "RScrollBar1" };
    ScrollBar gScrollBar1 { app, "gScrollBar1" };
    ScrollBar bScrollBar1 { app, "bScrollBar1" };
    Frame GroupBox1 { app, "GroupBox1" };
    ScrollBar ScrollBar1 { app, "ScrollBar1" };
    EditBox Edit3 { app, "Edit3" };
    Button Button1 { app, "Button1" };

    EditBox Edit1 { app, "Edit1" };
    EditBox Rval { app, "Rval" };
    EditBox Gval { app, "Gval" };
    EditBox Bval { app, "Bval" };
    StringGrid StringGrid1 { app, "StringGrid1", kColourColumn + 1 };
    Button SetClrBtn { app, "SetClrBtn" };
    Button CloseBtn { app, "CloseBtn" };
    Button ViewLstBtn { app, "ViewLstBtn" };
    Button AddToLstBtn { app, "AddToLstBtn" };
    Button DelFrLstBtn { app, "DelFrLstBtn" };
    RadioGroup radioButtons;
    RadioButton RadioButton1 { app, "RadioButton1", radioButtons };
    RadioButton RadioButton2 { app, "RadioButton2", radioButtons };
    RadioButton RadioButton3 { app, "RadioButton3", radioButtons };

    MenuItem File1 { app, "File1" };
    MenuItem Open1 { app, "Open1" };
    MenuItem Save1 { app, "Save1" };
    MenuItem Exit1 { app, "Exit1" };
    MenuItem Edit2 { app, "Edit2" };
    MenuItem Copy1 { app, "Copy1" };
    MenuItem Options1 { app, "Options1" };
    MenuItem RollUp1 { app, "RollUp1" };
    MenuItem StayonTop1 { app, "StayonTop1" };
    MenuItem DisableHints1 { app, "DisableHints1" };
    MenuItem EnableLists1 { app, "EnableLists1" };
    MenuItem Help1 { app, "Help1" };
    MenuItem Contents1 { app, "Contents1" };
    MenuItem About1 { app, "About1" };

    ColorDialog ColorDialog1 { app };
    FileDialog OpenDialog1 { app, FileDialogRequest::Kind::Open, "clr", "HML Color lists",
        "*.clr" };
    FileDialog SaveDialog1 { app, FileDialogRequest::Kind::Save, "clr", "HML Color Lists",
        "*.clr" };

private:
    std::vector<Control*> controls;
};

} // namespace huemill
