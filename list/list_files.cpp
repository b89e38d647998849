#include "list_files.h"

#include "line_reader.h"
#include "pair_save.h"
#include "toolkit/combo_box.h"
#include "toolkit/program_error.h"
#include "values_file_name.h"

namespace huemill {

void saveListPair(const std::string& namesPath, const std::vector<SharedText>& names,
    const std::vector<SharedText>& values) {
    savePair(namesPath, names, values);
}

LoadedList loadListPair(const std::string& namesPath) {
    const PairFolder folder(namesPath);
    if (!lockForLoad(folder, namesPath))
        throw cannotOpenFile(namesPath);
    LoadedList list;
    // Reading stops at the first name too many, as filling the combo box would.
    readLines(namesPath, [&list](Text line) {
        if (list.names.size() >= static_cast<std::size_t>(ComboBox::kMaxItems))
            throw unableToInsertLine();
        list.names.push_back(std::move(line));
        return true;
    });
    // The reading stops after the last row: lines beyond it would be dropped anyway.
    FirstLines values = readFirstLines(valuesFileName(namesPath), list.names.size() + 1);
    list.values.assign(values.lines.begin(), values.lines.end());
    list.valuesBeyondRows = values.moreFollow;
    return list;
}

} // namespace huemill
