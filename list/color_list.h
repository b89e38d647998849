// The custom colour list: named colours kept in ComboBox1 (the names) and StringGrid1 (name and
// colour text per row), where item i and row i are entry i and the table has one blank row more
// than there are entries. Adds, deletes, shows entries and opens the full list view. Finding the
// entry of the colour on display is color_list_match.h; saving and loading are not done here.
#pragma once

#include "core/refresh.h"
#include "form/form1_controls.h"

namespace huemill {

class ColorList {
public:
    ColorList(Form1Controls& form, Refresh& refresh);
    ColorList(const ColorList&) = delete;
    ColorList& operator=(const ColorList&) = delete;

    void EnableLists1Click();
    void AddToLstBtnClick();
    void DelFrLstBtnClick();
    void ComboBox1Click();
    void StringGrid1DblClick();
    void ViewLstBtnClick();

    // The two halves of EnableLists1Click; a load enables the lists too.
    void enableLists();
    void disableLists();

private:
    // The controls and the menu caption that enabling or disabling the lists changes.
    void showLists(bool shown);

    Form1Controls& m_form;
    Refresh& m_refresh;
};

} // namespace huemill
