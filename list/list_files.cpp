#include "list_files.h"

#include "line_reader.h"
#include "replacement_file.h"
#include "toolkit/combo_box.h"
#include "toolkit/program_error.h"
#include "values_file_name.h"

namespace huemill {

void saveListPair(const std::string& namesPath, const std::vector<SharedText>& names,
    const std::vector<SharedText>& values) {
    const std::string valuesPath = valuesFileName(namesPath);
    ReplacementFile namesFile(namesPath);
    ReplacementFile valuesFile(valuesPath);
    namesFile.write(names);
    valuesFile.write(values);
    namesFile.put();
    // A names file whose values file is itself, by its name, through a link or on a file system
    // that ignores case, would lose its names to the colour texts.
    if (namesFile.isReachedBy(valuesPath)) {
        namesFile.undo();
        throw ProgramError("Cannot create file ", valuesPath);
    }
    try {
        valuesFile.put();
    } catch (const ProgramError&) {
        namesFile.undo();
        throw;
    }
    namesFile.keep();
    valuesFile.keep();
}

LoadedList loadListPair(const std::string& namesPath) {
    LoadedList list;
    // Reading stops at the first name too many, as filling the combo box would.
    readLines(namesPath, [&list](Text line) {
        if (list.names.size() >= static_cast<std::size_t>(ComboBox::kMaxItems))
            throw ProgramError("Unable to insert a line");
        list.names.push_back(std::move(line));
        return true;
    });
    // The reading stops at the last row: lines beyond it would be dropped anyway.
    for (const Text& value : readFirstLines(valuesFileName(namesPath), list.names.size() + 1))
        list.values.emplace_back(value);
    return list;
}

} // namespace huemill
