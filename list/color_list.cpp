#include "color_list.h"

#include "form/form1_captions.h"
#include "form/form1_sizes.h"
#include "toolkit/application.h"
#include "toolkit/program_error.h"

namespace huemill {
namespace {

using namespace form1_sizes;

constexpr int kNameColumn = Form1Controls::kNameColumn;
constexpr int kColorColumn = Form1Controls::kColorColumn;

} // namespace

ColorList::ColorList(Form1Controls& controls, Refresh& refreshCycle)
    : c(controls)
    , refresh(refreshCycle) {
    refresh.matchListEntry = [this] { matchListEntry(); };
}

ColorList::~ColorList() {
    refresh.matchListEntry = nullptr;
}

void ColorList::matchListEntry() {
    if (c.StringGrid1.rowCount() <= 1)
        return;
    // A scan of the table applies every matching row in turn, and nothing runs between those
    // settings, so what it leaves is what the last matching row alone gives.
    const std::vector<int>& rows = colors.rowsMatching(c.Edit1.text());
    if (rows.empty())
        return;
    const int row = rows.back();
    c.ComboBox1.setItemIndex(row);
    c.ComboBox1.setText(c.ComboBox1.item(row).text());
}

void ColorList::AddToLstBtnClick() {
    const Text name = c.ComboBox1.text();
    if (name.empty()) {
        c.app.platform().showWarning(
            "Please enter a custom name before adding this color to the list.");
        return;
    }
    // A full combo box refuses the entry before the table is written, so the table keeps its
    // blank last row.
    if (c.ComboBox1.full())
        throw unableToInsertLine();
    const int row = c.StringGrid1.rowCount() - 1;
    c.StringGrid1.setCell(kNameColumn, row, name);
    c.StringGrid1.setCell(kColorColumn, row, c.Edit1.text());
    c.ComboBox1.addItem(c.StringGrid1.cell(kNameColumn, row));
    c.StringGrid1.setRowCount(row + 2);
}

void ColorList::DelFrLstBtnClick() {
    if (c.ComboBox1.text().empty()) {
        c.app.platform().showWarning(
            "There is no currently displayed custom color to delete from the list.");
        return;
    }
    StringGrid& grid = c.StringGrid1;
    const int k = c.ComboBox1.itemIndex();
    // The entry shown afterwards: the one before the deleted one, or the new first one.
    const int shown = k == 0 ? 0 : k - 1;
    if (k == -1)
        throw listIndexOutOfBounds();

    if (grid.rowCount() == 2) {
        grid.setCell(kNameColumn, k, grid.cell(kNameColumn, k + 1));
        grid.setCell(kColorColumn, k, grid.cell(kColorColumn, k + 1));
        c.ComboBox1.deleteItem(k);
        grid.setRowCount(1);
        c.Edit1.setText("#FFFFFF");
        refresh.Update();
        return;
    }

    for (int row = k; row < grid.rowCount() - 1; ++row) {
        grid.setCell(kNameColumn, row, grid.cell(kNameColumn, row + 1));
        grid.setCell(kColorColumn, row, grid.cell(kColorColumn, row + 1));
    }
    grid.setRowCount(grid.rowCount() - 1);
    c.ComboBox1.deleteItem(k);
    c.ComboBox1.setItemIndex(shown);
    c.Edit1.setText(grid.cell(kColorColumn, shown).text());
    // The refresh may select a later entry with the same colour; the name shown is this one's.
    refresh.Update();
    c.ComboBox1.setText(c.ComboBox1.item(shown).text());
}

void ColorList::ComboBox1Click() {
    c.Edit1.setText(c.StringGrid1.cell(kColorColumn, c.ComboBox1.itemIndex()).text());
    refresh.Update();
}

void ColorList::StringGrid1DblClick() {
    c.Edit1.setText(c.StringGrid1.cell(kColorColumn, c.StringGrid1.row()).text());
    refresh.Update();
}

void ColorList::EnableLists1Click() {
    if (c.EnableLists1.text() == form1_captions::kEnableLists)
        enableLists();
    else
        disableLists();
}

void ColorList::enableLists() {
    c.Save1.setEnabled(true);
    c.Label1.setVisible(true);
    c.ComboBox1.setVisible(true);
    c.AddToLstBtn.setEnabled(true);
    c.DelFrLstBtn.setEnabled(true);
    c.ViewLstBtn.setEnabled(true);
    c.EnableLists1.setText(form1_captions::kDisableLists);
}

void ColorList::disableLists() {
    if (c.ViewLstBtn.text() == form1_captions::kCloseFullList)
        ViewLstBtnClick();
    c.Save1.setEnabled(false);
    c.Label1.setVisible(false);
    c.ComboBox1.setVisible(false);
    c.AddToLstBtn.setEnabled(false);
    c.DelFrLstBtn.setEnabled(false);
    c.ViewLstBtn.setEnabled(false);
    c.EnableLists1.setText(form1_captions::kEnableLists);
}

void ColorList::ViewLstBtnClick() {
    if (c.Form1.width() < kFullListThreshold) {
        c.Form1.setWidth(kFullListWidth);
        c.ViewLstBtn.setText(form1_captions::kCloseFullList);
    } else {
        c.Form1.setWidth(kNormalWidth);
        c.ViewLstBtn.setText(form1_captions::kViewFullList);
    }
}

} // namespace huemill
