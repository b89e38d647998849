/*
 * Keeps the custom colours in step across ComboBox1 and StringGrid1 as buttons, clicks and the
 * lists menu item change them. Showing an entry goes one way: its colour text is put into Edit1,
 * then m_refresh.Update() runs. Adding and deleting change both controls together, so that item i
 * stays row i and the table ends in one blank row. Whether the lists are enabled and whether the
 * full view is open are not held in fields but read back from captions and the form's width.
 */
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

ColorList::ColorList(Form1Controls& form, Refresh& refresh)
    : m_form(form)
    , m_refresh(refresh) {
}

void ColorList::AddToLstBtnClick() {
    const Text name = m_form.ComboBox1.text();
    if (name.empty()) {
        m_form.app.platform().showWarning(
            "Please enter a custom name before adding this color to the list.");
        return;
    }
    // A full combo box refuses the entry before the table is written, so the table keeps its
    // blank last row.
    if (m_form.ComboBox1.full())
        throw unableToInsertLine();
    // The blank last row takes the new entry and a fresh one is added below it: with 3 entries the
    // row count is 4, the entry goes into row 3 and the count becomes 5.
    const int row = m_form.StringGrid1.rowCount() - 1;
    m_form.StringGrid1.setCell(kNameColumn, row, name);
    m_form.StringGrid1.setCell(kColorColumn, row, m_form.Edit1.text());
    m_form.ComboBox1.addItem(m_form.StringGrid1.cell(kNameColumn, row));
    m_form.StringGrid1.setRowCount(row + 2);
}

void ColorList::DelFrLstBtnClick() {
    if (m_form.ComboBox1.text().empty()) {
        m_form.app.platform().showWarning(
            "There is no currently displayed custom color to delete from the list.");
        return;
    }
    StringGrid& grid = m_form.StringGrid1;
    const int k = m_form.ComboBox1.itemIndex();
    // The entry shown afterwards: the one before the deleted one, or the new first one.
    const int shown = k == 0 ? 0 : k - 1;
    if (k == -1)
        throw listIndexOutOfBounds();

    // A row count of 2 means one entry and the blank row. Nothing is left to show after the
    // delete, so Edit1 goes to white instead of to a neighbour's colour.
    if (grid.rowCount() == 2) {
        grid.setCell(kNameColumn, k, grid.cell(kNameColumn, k + 1));
        grid.setCell(kColorColumn, k, grid.cell(kColorColumn, k + 1));
        m_form.ComboBox1.deleteItem(k);
        grid.setRowCount(1);
        m_form.Edit1.setText("#FFFFFF");
        m_refresh.Update();
        return;
    }

    // Each later row moves up by one, the blank one included. With 3 entries and k = 1, rows 1 and
    // 2 take rows 2 and 3, and the cut to 3 rows drops the spare blank.
    for (int row = k; row < grid.rowCount() - 1; ++row) {
        grid.setCell(kNameColumn, row, grid.cell(kNameColumn, row + 1));
        grid.setCell(kColorColumn, row, grid.cell(kColorColumn, row + 1));
    }
    grid.setRowCount(grid.rowCount() - 1);
    m_form.ComboBox1.deleteItem(k);
    m_form.ComboBox1.setItemIndex(shown);
    m_form.Edit1.setText(grid.cell(kColorColumn, shown).text());
    // The refresh may select a later entry with the same colour; the name shown is this one's.
    m_refresh.Update();
    m_form.ComboBox1.setText(m_form.ComboBox1.item(shown).text());
}

void ColorList::ComboBox1Click() {
    m_form.Edit1.setText(
        m_form.StringGrid1.cell(kColorColumn, m_form.ComboBox1.itemIndex()).text());
    m_refresh.Update();
}

void ColorList::StringGrid1DblClick() {
    m_form.Edit1.setText(m_form.StringGrid1.cell(kColorColumn, m_form.StringGrid1.row()).text());
    m_refresh.Update();
}

void ColorList::EnableLists1Click() {
    if (m_form.EnableLists1.text() == form1_captions::kEnableLists)
        enableLists();
    else
        disableLists();
}

void ColorList::enableLists() {
    showLists(true);
}

// The full list is closed first; otherwise the form would stay wide with ViewLstBtn disabled.
void ColorList::disableLists() {
    if (m_form.ViewLstBtn.text() == form1_captions::kCloseFullList)
        ViewLstBtnClick();
    showLists(false);
}

void ColorList::showLists(bool shown) {
    m_form.Save1.setEnabled(shown);
    m_form.Label1.setVisible(shown);
    m_form.ComboBox1.setVisible(shown);
    m_form.AddToLstBtn.setEnabled(shown);
    m_form.DelFrLstBtn.setEnabled(shown);
    m_form.ViewLstBtn.setEnabled(shown);
    m_form.EnableLists1.setText(
        shown ? form1_captions::kDisableLists : form1_captions::kEnableLists);
}

void ColorList::ViewLstBtnClick() {
    if (m_form.Form1.width() < kFullListThreshold) {
        m_form.Form1.setWidth(kFullListWidth);
        m_form.ViewLstBtn.setText(form1_captions::kCloseFullList);
    } else {
        m_form.Form1.setWidth(kNormalWidth);
        m_form.ViewLstBtn.setText(form1_captions::kViewFullList);
    }
}

} // namespace huemill
