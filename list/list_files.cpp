#include "list_files.h"

#include "line_reader.h"
#include "line_writer.h"
#include "replacement_file.h"
#include "ui/toolkit/combo_box.h"
#include "ui/toolkit/program_error.h"
#include "ui/toolkit/windows1252.h"
#include "values_file_name.h"

namespace huemill {

void saveListPair(
    const std::string& namesPath, const std::vector<Text>& names, const std::vector<Text>& values) {
    const std::string valuesPath = valuesFileName(namesPath);
    // A names file named like its own values file would be overwritten by the colour texts.
    if (valuesPath == namesPath)
        throw ProgramError("Cannot create file " + utf8ToWindows1252(valuesPath));
    ReplacementFile namesFile(namesPath);
    writeLines(namesFile.fd(), names);
    namesFile.finish();
    ReplacementFile valuesFile(valuesPath);
    writeLines(valuesFile.fd(), values);
    valuesFile.finish();
    namesFile.commit();
    valuesFile.commit();
}

LoadedList loadListPair(const std::string& namesPath) {
    LoadedList list;
    // Reading stops at the first name too many, as filling the combo box would.
    readLines(namesPath, [&list](Text line) {
        if (list.names.size() >= static_cast<std::size_t>(ComboBox::kMaxItems))
            throw ProgramError("Unable to insert a line");
        list.names.push_back(std::move(line));
    });
    list.values = readLines(valuesFileName(namesPath), list.names.size() + 1).lines;
    return list;
}

} // namespace huemill
