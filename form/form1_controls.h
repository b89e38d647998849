// Every control of the main window as a model, with the dialogs the window owns. The controls
// hold the program's data: the text of Edit1 is the colour on display, the items of ComboBox1 and
// the cells of StringGrid1 are the colour list. Start values come from the window layout
// (form/form1_layout.h); the handlers are bound by TForm1.
#pragma once

#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/common_dialogs.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/string_grid.h"
#include "toolkit/window.h"

namespace huemill {

struct Form1Controls {
    // The columns of StringGrid1: row i holds entry i's name and colour text.
    static constexpr int kNameColumn = 0;
    static constexpr int kColorColumn = 1;
    // The longest colour name: the name box's text and items, the table's name column and a
    // loaded names file's lines hold no more.
    static constexpr std::size_t kMaxNameLength = kMaxTextLength;
    // The longest colour text the table's colour column holds.
    static constexpr std::size_t kMaxColorTextLength = kMaxTextLength;

    explicit Form1Controls(Application& application);
    Form1Controls(const Form1Controls&) = delete;
    Form1Controls& operator=(const Form1Controls&) = delete;

    Application& app;
    // Made first: every control below registers with it.
    Window Form1 { app, "Form1" };

    Frame Panel1 { Form1, "Panel1" };
    Shape Shape1 { Form1, "Shape1" };
    Label Label6 { Form1, "Label6" };
    Label Label8 { Form1, "Label8" };
    Label Label9 { Form1, "Label9" };
    Label Label10 { Form1, "Label10" };
    Label Label1 { Form1, "Label1" };
    Label Label2 { Form1, "Label2" };
    Label Label3 { Form1, "Label3" };
    Shape Shape2 { Form1, "Shape2" };
    ComboBox ComboBox1 { Form1, "ComboBox1", kMaxNameLength };
    ScrollBar RScrollBar1 { Form1, "RScrollBar1" };
    ScrollBar gScrollBar1 { Form1, "gScrollBar1" };
    ScrollBar bScrollBar1 { Form1, "bScrollBar1" };
    Frame GroupBox1 { Form1, "GroupBox1" };
    ScrollBar ScrollBar1 { Form1, "ScrollBar1" };
    EditBox Edit3 { Form1, "Edit3" };
    Button Button1 { Form1, "Button1" };

    EditBox Edit1 { Form1, "Edit1" };
    EditBox Rval { Form1, "Rval" };
    EditBox Gval { Form1, "Gval" };
    EditBox Bval { Form1, "Bval" };
    // The name column, then the colour column.
    StringGrid StringGrid1 { Form1, "StringGrid1", { kMaxNameLength, kMaxColorTextLength } };
    Button SetClrBtn { Form1, "SetClrBtn" };
    Button CloseBtn { Form1, "CloseBtn" };
    Button ViewLstBtn { Form1, "ViewLstBtn" };
    Button AddToLstBtn { Form1, "AddToLstBtn" };
    Button DelFrLstBtn { Form1, "DelFrLstBtn" };
    RadioGroup radioButtons;
    RadioButton RadioButton1 { Form1, "RadioButton1", radioButtons };
    RadioButton RadioButton2 { Form1, "RadioButton2", radioButtons };
    RadioButton RadioButton3 { Form1, "RadioButton3", radioButtons };

    MenuItem File1 { Form1, "File1" };
    MenuItem Open1 { Form1, "Open1" };
    MenuItem Save1 { Form1, "Save1" };
    MenuItem Exit1 { Form1, "Exit1" };
    MenuItem Edit2 { Form1, "Edit2" };
    MenuItem Copy1 { Form1, "Copy1" };
    MenuItem Options1 { Form1, "Options1" };
    MenuItem RollUp1 { Form1, "RollUp1" };
    MenuItem StayonTop1 { Form1, "StayonTop1" };
    MenuItem DisableHints1 { Form1, "DisableHints1" };
    MenuItem EnableLists1 { Form1, "EnableLists1" };
    MenuItem Help1 { Form1, "Help1" };
    MenuItem Contents1 { Form1, "Contents1" };
    MenuItem About1 { Form1, "About1" };

    ColorDialog ColorDialog1 { app };
    FileDialog OpenDialog1 { app, FileDialogRequest::Kind::Open, "clr", "HML Color lists",
        "*.clr" };
    FileDialog SaveDialog1 { app, FileDialogRequest::Kind::Save, "clr", "HML Color Lists",
        "*.clr" };
};

} // namespace huemill
