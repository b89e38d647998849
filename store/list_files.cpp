#include "list_files.h"

#include "line_reader.h"
#include "pair_save.h"
#include "toolkit/program_error.h"
#include "values_file_name.h"

namespace huemill {

void saveListPair(const std::string& namesPath, const std::vector<SharedText>& names,
    const std::vector<SharedText>& values) {
    savePair(namesPath, names, values);
}

LoadedList loadListPair(const std::string& namesPath, const PairLimits& limits) {
    const PairFolder folder(namesPath);
    if (!lockForLoad(folder, namesPath))
        throw cannotOpenFile(namesPath);
    LoadedList list;
    // Reading stops at the first name too many, as filling the list would.
    readLines(namesPath, limits.namesLineLength, [&list, &limits](Text line) {
        if (list.names.size() >= limits.maxNames)
            throw unableToInsertLine();
        list.names.push_back(std::move(line));
        return true;
    });
    // The reading stops after the last row: lines beyond it would be dropped anyway.
    std::vector<Text> values
        = readFirstLines(valuesFileName(namesPath), list.names.size() + 1, limits.valuesLineLength);
    list.values.assign(values.begin(), values.end());
    return list;
}

} // namespace huemill
