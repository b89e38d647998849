#include "color_list.h"

#include "form/form1_captions.h"
#include "form/form1_sizes.h"
#include "toolkit/application.h"
#include "toolkit/clickable.h"
#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"
#include "toolkit/menu_item.h"
#include "toolkit/program_error.h"
#include "toolkit/string_grid.h"
#include "toolkit/window.h"

namespace huemill {
namespace {

using namespace form1_sizes;

constexpr int kNameColumn = Form1Controls::kNameColumn;
constexpr int kColorColumn = Form1Controls::kColorColumn;

} // namespace

ColorList::ColorList(Form1Controls& controls, Refresh& refreshCycle)
    : form(controls)
    , refresh(refreshCycle) {
}

void ColorList::AddToLstBtnClick() {
    const Text name = form.ComboBox1.text();
    if (name.empty()) {
        form.app.platform().showWarning(
            "Please enter a custom name before adding this color to the list.");
        return;
    }
    // A full combo box refuses the entry before the table is written, so the table keeps its
    // blank last row.
    if (form.ComboBox1.full())
        throw unableToInsertLine();
    const int row = form.StringGrid1.rowCount() - 1;
    form.StringGrid1.setCell(kNameColumn, row, name);
    form.StringGrid1.setCell(kColorColumn, row, form.Edit1.text());
    form.ComboBox1.addItem(form.StringGrid1.cell(kNameColumn, row));
    form.StringGrid1.setRowCount(row + 2);
}

void ColorList::DelFrLstBtnClick() {
    if (form.ComboBox1.text().empty()) {
        form.app.platform().showWarning(
            "There is no currently displayed custom color to delete from the list.");
        return;
    }
    StringGrid& grid = form.StringGrid1;
    const int k = form.ComboBox1.itemIndex();
    // The entry shown afterwards: the one before the deleted one, or the new first one.
    const int shown = k == 0 ? 0 : k - 1;
    if (k == -1)
        throw listIndexOutOfBounds();

    if (grid.rowCount() == 2) {
        grid.setCell(kNameColumn, k, grid.cell(kNameColumn, k + 1));
        grid.setCell(kColorColumn, k, grid.cell(kColorColumn, k + 1));
        form.ComboBox1.deleteItem(k);
        grid.setRowCount(1);
        form.Edit1.setText("#FFFFFF");
        refresh.Update();
        return;
    }

    for (int row = k; row < grid.rowCount() - 1; ++row) {
        grid.setCell(kNameColumn, row, grid.cell(kNameColumn, row + 1));
        grid.setCell(kColorColumn, row, grid.cell(kColorColumn, row + 1));
    }
    grid.setRowCount(grid.rowCount() - 1);
    form.ComboBox1.deleteItem(k);
    form.ComboBox1.setItemIndex(shown);
    form.Edit1.setText(grid.cell(kColorColumn, shown).text());
    // The refresh may select a later entry with the same colour; the name shown is this one's.
    refresh.Update();
    form.ComboBox1.setText(form.ComboBox1.item(shown).text());
}

void ColorList::ComboBox1Click() {
    form.Edit1.setText(form.StringGrid1.cell(kColorColumn, form.ComboBox1.itemIndex()).text());
    refresh.Update();
}

void ColorList::StringGrid1DblClick() {
    form.Edit1.setText(form.StringGrid1.cell(kColorColumn, form.StringGrid1.row()).text());
    refresh.Update();
}

void ColorList::EnableLists1Click() {
    if (form.EnableLists1.text() == form1_captions::kEnableLists)
        enableLists();
    else
        disableLists();
}

void ColorList::enableLists() {
    showLists(true);
}

void ColorList::disableLists() {
    if (form.ViewLstBtn.text() == form1_captions::kCloseFullList)
        ViewLstBtnClick();
    showLists(false);
}

void ColorList::showLists(bool shown) {
    form.Save1.setEnabled(shown);
    form.Label1.setVisible(shown);
    form.ComboBox1.setVisible(shown);
    form.AddToLstBtn.setEnabled(shown);
    form.DelFrLstBtn.setEnabled(shown);
    form.ViewLstBtn.setEnabled(shown);
    form.EnableLists1.setText(shown ? form1_captions::kDisableLists : form1_captions::kEnableLists);
}

void ColorList::ViewLstBtnClick() {
    if (form.Form1.width() < kFullListThreshold) {
        form.Form1.setWidth(kFullListWidth);
        form.ViewLstBtn.setText(form1_captions::kCloseFullList);
    } else {
        form.Form1.setWidth(kNormalWidth);
        form.ViewLstBtn.setText(form1_captions::kViewFullList);
    }
}

} // namespace huemill
