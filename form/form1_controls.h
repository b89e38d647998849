// Every control of the main window as a model, with the dialogs the window owns. The controls
// hold the program's data: the text of Edit1 is the colour on display, the items of ComboBox1 and
// the cells of StringGrid1 are the colour list. Start values come from the window layout
// (form/form1_layout.h); the handlers are bound by TForm1. The controls are named here and made
// and owned by a ControlMaker, so a file that uses them includes the header of each kind it uses.
#pragma once

#include "toolkit/control_maker.h"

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

private:
    // Made before the controls, which it makes and owns.
    ControlMaker m_made { app };

public:
    // Made first: every control below registers with it.
    Window& Form1 = m_made.window("Form1");

    Frame& Panel1 = m_made.frame(Form1, "Panel1");
    Shape& Shape1 = m_made.shape(Form1, "Shape1");
    Label& Label6 = m_made.label(Form1, "Label6");
    Label& Label8 = m_made.label(Form1, "Label8");
    Label& Label9 = m_made.label(Form1, "Label9");
    Label& Label10 = m_made.label(Form1, "Label10");
    Label& Label1 = m_made.label(Form1, "Label1");
    Label& Label2 = m_made.label(Form1, "Label2");
    Label& Label3 = m_made.label(Form1, "Label3");
    Shape& Shape2 = m_made.shape(Form1, "Shape2");
    ComboBox& ComboBox1 = m_made.comboBox(Form1, "ComboBox1", kMaxNameLength);
    ScrollBar& RScrollBar1 = m_made.scrollBar(Form1, "RScrollBar1");
    ScrollBar& gScrollBar1 = m_made.scrollBar(Form1, "gScrollBar1");
    ScrollBar& bScrollBar1 = m_made.scrollBar(Form1, "bScrollBar1");
    Frame& GroupBox1 = m_made.frame(Form1, "GroupBox1");
    ScrollBar& ScrollBar1 = m_made.scrollBar(Form1, "ScrollBar1");
    EditBox& Edit3 = m_made.editBox(Form1, "Edit3");
    Button& Button1 = m_made.button(Form1, "Button1");

    EditBox& Edit1 = m_made.editBox(Form1, "Edit1");
    EditBox& Rval = m_made.editBox(Form1, "Rval");
    EditBox& Gval = m_made.editBox(Form1, "Gval");
    EditBox& Bval = m_made.editBox(Form1, "Bval");
    // The name column, then the colour column.
    StringGrid& StringGrid1
        = m_made.stringGrid(Form1, "StringGrid1", { kMaxNameLength, kMaxColorTextLength });
    Button& SetClrBtn = m_made.button(Form1, "SetClrBtn");
    Button& CloseBtn = m_made.button(Form1, "CloseBtn");
    Button& ViewLstBtn = m_made.button(Form1, "ViewLstBtn");
    Button& AddToLstBtn = m_made.button(Form1, "AddToLstBtn");
    Button& DelFrLstBtn = m_made.button(Form1, "DelFrLstBtn");
    RadioGroup& radioButtons = m_made.radioGroup();
    RadioButton& RadioButton1 = m_made.radioButton(Form1, "RadioButton1", radioButtons);
    RadioButton& RadioButton2 = m_made.radioButton(Form1, "RadioButton2", radioButtons);
    RadioButton& RadioButton3 = m_made.radioButton(Form1, "RadioButton3", radioButtons);

    MenuItem& File1 = m_made.menuItem(Form1, "File1");
    MenuItem& Open1 = m_made.menuItem(Form1, "Open1");
    MenuItem& Save1 = m_made.menuItem(Form1, "Save1");
    MenuItem& Exit1 = m_made.menuItem(Form1, "Exit1");
    MenuItem& Edit2 = m_made.menuItem(Form1, "Edit2");
    MenuItem& Copy1 = m_made.menuItem(Form1, "Copy1");
    MenuItem& Options1 = m_made.menuItem(Form1, "Options1");
    MenuItem& RollUp1 = m_made.menuItem(Form1, "RollUp1");
    MenuItem& StayonTop1 = m_made.menuItem(Form1, "StayonTop1");
    MenuItem& DisableHints1 = m_made.menuItem(Form1, "DisableHints1");
    MenuItem& EnableLists1 = m_made.menuItem(Form1, "EnableLists1");
    MenuItem& Help1 = m_made.menuItem(Form1, "Help1");
    MenuItem& Contents1 = m_made.menuItem(Form1, "Contents1");
    MenuItem& About1 = m_made.menuItem(Form1, "About1");

    ColorDialog& ColorDialog1 = m_made.colorDialog();
    FileDialog& OpenDialog1
        = m_made.fileDialog(FileDialogRequest::Kind::Open, "clr", "HML Color lists", "*.clr");
    FileDialog& SaveDialog1
        = m_made.fileDialog(FileDialogRequest::Kind::Save, "clr", "HML Color Lists", "*.clr");
};

} // namespace huemill
