#include "list_files.h"

#include "line_reader.h"
#include "pair_save.h"
#include "toolkit/program_error.h"
#include "values_file_name.h"

namespace huemill {

void saveListPair(BlockingWait& wait, const std::string& namesPath,
    const std::vector<SharedText>& names, const std::vector<SharedText>& values) {
    savePair(wait, namesPath, names, values);
}

LoadedList loadListPair(
    BlockingWait& wait, const std::string& namesPath, const PairLimits& limits) {
    const PairFolder folder(namesPath, wait);
    const std::optional<std::array<UniqueFd, 2>> newPair = prepareLoad(folder, namesPath);
    LoadedList list;
    // Reading stops at the first name too many, as filling the list would.
    const LineSink keepName = [&list, &limits](Text line) {
        if (list.names.size() >= limits.maxNames)
            throw unableToInsertLine();
        list.names.push_back(std::move(line));
        return true;
    };
    // The reading stops after the last row: lines beyond it would be dropped anyway.
    std::vector<Text> values;
    if (newPair) {
        readOpenLines((*newPair)[0].get(), limits.namesLineLength, keepName);
        values = readFirstOpenLines(
            (*newPair)[1].get(), list.names.size() + 1, limits.valuesLineLength);
    } else {
        readLines(namesPath, limits.namesLineLength, keepName);
        values = readFirstLines(
            valuesFileName(namesPath), list.names.size() + 1, limits.valuesLineLength);
    }
    list.values.assign(values.begin(), values.end());
    return list;
}

} // namespace huemill
