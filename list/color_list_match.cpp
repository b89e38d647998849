#include "color_list_match.h"

#include "toolkit/combo_box.h"
#include "toolkit/edit_box.h"

namespace huemill {

void ColorListMatch::matchListEntry() {
    if (m_form.StringGrid1.rowCount() <= 1)
        return;
    // A scan of the table applies every matching row in turn, and nothing runs between those
    // settings, so what it leaves is what the last matching row alone gives.
    const std::vector<int>& rows = m_colors.rowsMatching(m_form.Edit1.text());
    if (rows.empty())
        return;
    const int row = rows.back();
    m_form.ComboBox1.setItemIndex(row);
    m_form.ComboBox1.setText(m_form.ComboBox1.item(row).text());
}

} // namespace huemill
