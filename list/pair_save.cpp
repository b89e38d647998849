#include "pair_save.h"

#include "file_identity.h"
#include "line_writer.h"
#include "replacement_file.h"
#include "save_record.h"
#include "toolkit/program_error.h"
#include "values_file_name.h"

namespace huemill {
namespace {

ProgramError cannotCreate(const std::string& path) {
    return ProgramError("Cannot create file ", path);
}

// Syncs the folders of the renamed files, each once.
void syncFolders(const ReplacementFile& names, const ReplacementFile& values) {
    const bool oneFolder = isSameOpenFile(names.folder(), values.folder());
    if (!syncFolder(names.folder()) || (!oneFolder && !syncFolder(values.folder())))
        throw ProgramError("Stream write error");
}

void saveAsOneStep(SaveRecord& record, ReplacementFile& namesFile, ReplacementFile& valuesFile,
    const std::vector<SharedText>& names, const std::vector<SharedText>& values,
    const std::string& valuesPath) {
    namesFile.write(names);
    valuesFile.write(values);
    record.markReady();
    namesFile.moveIntoPlace();
    // A new pair on a file system that ignores case may have two names for one file ("X.HEX"
    // and its "X.hex"), which shows only now: the values would replace the names. (A kill before
    // this check leaves that to the recovery, which cannot tell.)
    if (!valuesFile.hadOldFile() && valuesFile.isNowSameFileAs(namesFile)) {
        namesFile.removeNewFile();
        throw cannotCreate(valuesPath);
    }
    try {
        valuesFile.moveIntoPlace();
    } catch (const ProgramError&) {
        record.leaveForRecovery();
        valuesFile.leaveForRecovery();
        throw;
    }
    syncFolders(namesFile, valuesFile);
    record.remove();
}

void saveInPlace(ReplacementFile& namesFile, ReplacementFile& valuesFile,
    const std::vector<SharedText>& names, const std::vector<SharedText>& values,
    const std::string& namesPath, const std::string& valuesPath) {
    if (!namesFile.canWriteInPlace())
        throw cannotCreate(namesPath);
    if (!valuesFile.canWriteInPlace())
        throw cannotCreate(valuesPath);
    // Both texts are ready before either file is touched.
    const std::string namesText = linesText(names);
    const std::string valuesText = linesText(values);
    try {
        namesFile.writeInPlace(namesText);
        valuesFile.writeInPlace(valuesText);
    } catch (const ProgramError&) {
        valuesFile.restoreInPlace();
        namesFile.restoreInPlace();
        throw;
    }
}

} // namespace

void savePair(const std::string& namesPath, const std::vector<SharedText>& names,
    const std::vector<SharedText>& values) {
    const std::string valuesPath = valuesFileName(namesPath);
    const PairFolder folder(namesPath);
    if (!folder.isOpen())
        throw cannotCreate(namesPath);
    folder.lockExclusive();
    if (!recoverSave(folder))
        throw cannotCreate(namesPath);
    // Made before the files and so removed after their temporaries, should the save fail.
    SaveRecord record;
    ReplacementFile namesFile(folder, namesPath);
    ReplacementFile valuesFile(folder, valuesPath);
    // A names file whose values file is itself would lose its names to the colour texts.
    if (namesFile.isSameFileAs(valuesFile))
        throw cannotCreate(valuesPath);
    if (record.begin(folder, { namesFile.recordEntry(), valuesFile.recordEntry() }, namesPath)
        && namesFile.createTemporary() && valuesFile.createTemporary()) {
        saveAsOneStep(record, namesFile, valuesFile, names, values, valuesPath);
        return;
    }
    saveInPlace(namesFile, valuesFile, names, values, namesPath, valuesPath);
}

bool lockForLoad(const PairFolder& folder) {
    if (!folder.isOpen())
        return true;
    folder.lockShared();
    if (!hasSaveRecord(folder))
        return true;
    folder.lockExclusive();
    const bool recovered = recoverSave(folder);
    folder.lockShared();
    return recovered;
}

} // namespace huemill
