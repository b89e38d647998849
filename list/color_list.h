// The custom colour list: named colours kept in ComboBox1 (the names) and StringGrid1 (name and
// colour text per row), where item i and row i are entry i and the table has one blank row more
// than there are entries. Adds, deletes, shows entries, opens the full list view and finds the
// entry of the colour on display. Saving and loading the list are not done here.
#pragma once

#include "core/refresh.h"
#include "form/form1_controls.h"
#include "row_lookup.h"

namespace huemill {

class ColorList {
public:
    // Keeps a lookup on the table's colour column and hooks matchListEntry into the refresh.
    ColorList(Form1Controls& controls, Refresh& refresh);
    ~ColorList();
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

    // Selects the entry whose colour text is the one in Edit1 and shows its name; when several
    // match, the last one wins.
    void matchListEntry();

private:
    Form1Controls& c;
    Refresh& refresh;
    // The rows of each colour text in the table.
    RowLookup colors { c.StringGrid1, Form1Controls::kColorColumn };
};

} // namespace huemill
