#include "list_file_commands.h"

#include "store/list_files.h"
#include "toolkit/application.h"
#include "toolkit/combo_box.h"
#include "toolkit/common_dialogs.h"
#include "toolkit/string_grid.h"

namespace huemill {
namespace {

constexpr int kNameColumn = Form1Controls::kNameColumn;
constexpr int kColorColumn = Form1Controls::kColorColumn;

} // namespace

void ListFileCommands::Save1Click() {
    if (!m_form.SaveDialog1.execute())
        return;
    // Every row, the blank last one included, so the values file ends in an empty line.
    saveListPair(m_form.app.platform(), m_form.SaveDialog1.fileName(), m_form.ComboBox1.items(),
        m_form.StringGrid1.column(kColorColumn));
}

void ListFileCommands::Open1Click() {
    if (!m_form.OpenDialog1.execute())
        return;
    // The lists are enabled even when the files then fail to load.
    m_colorList.enableLists();
    showLoaded(
        loadListPair(m_form.app.platform(), m_form.OpenDialog1.fileName(), kColorListLimits));
}

void ListFileCommands::showLoaded(LoadedList list) {
    // The combo box keeps its text and selects nothing; the name on display is looked up at the
    // next refresh.
    m_form.ComboBox1.setItems(list.names);
    StringGrid& grid = m_form.StringGrid1;
    grid.setRowCount(static_cast<int>(list.names.size()) + 1);
    // Every row is written, so rows the files have no line for are blank, not left over.
    grid.setColumn(kNameColumn, std::move(list.names));
    grid.setColumn(kColorColumn, std::move(list.values));
}

} // namespace huemill
