// The File menu's list commands: Save1Click writes the colour list as its pair of files, and
// Open1Click enables the lists and loads a pair into them. A load changes the list only when both
// files were read without a failure, puts line i of each file into row i, and runs no refresh.
// The files' bytes, and how far the values file is read, are list_files.h's job.
#pragma once

#include "list/color_list.h"
#include "form/form1_controls.h"
#include "store/list_files.h"
#include "toolkit/combo_box.h"

namespace huemill {

// A loaded pair fills the name box and the table, so it holds what they hold.
inline constexpr PairLimits kColorListLimits { ComboBox::kMaxItems, Form1Controls::kMaxNameLength,
    Form1Controls::kMaxColorTextLength };

class ListFileCommands {
public:
    ListFileCommands(Form1Controls& form, ColorList& colorList)
        : m_form(form)
        , m_colorList(colorList) { }

    void Save1Click();
    void Open1Click();

private:
    void showLoaded(LoadedList list);

    Form1Controls& m_form;
    ColorList& m_colorList;
};

} // namespace huemill
