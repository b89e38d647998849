#include "pair_save.h"

#include "file_identity.h"
#include "in_place_journal.h"
#include "line_writer.h"
#include "pair_recovery.h"
#include "process_stamp.h"
#include "replacement_file.h"
#include "save_record.h"
#include "toolkit/program_error.h"
#include "values_file_name.h"

namespace huemill {
namespace {

// Syncs the folders of the renamed files, each once.
void syncFolders(const ReplacementFile& names, const ReplacementFile& values) {
    const bool oneFolder = isSameOpenFile(names.folder(), values.folder());
    if (!syncFolder(names.folder()) || (!oneFolder && !syncFolder(values.folder())))
        throw streamWriteError();
}

void saveAsOneStep(const PairFolder& folder, ReplacementFile& namesFile,
    ReplacementFile& valuesFile, const std::string& namesText, const std::string& valuesText,
    const std::string& namesPath, const std::string& valuesPath) {
    // Made before the files and so removed after their temporaries, should the save fail.
    SaveRecord record(folder,
        { folder.key(), folder.namesName(), currentProcessStamp(), {},
            { namesFile.recordEntry(), valuesFile.recordEntry() }, {} },
        namesPath);
    const ReadyEntry namesReady = namesFile.writeTemporary(namesText);
    const ReadyEntry valuesReady = valuesFile.writeTemporary(valuesText);
    record.markReady({ namesReady, valuesReady });
    namesFile.moveIntoPlace();
    // A new pair on a file system that ignores case may have two names for one file ("X.HEX"
    // and its "X.hex"), which shows only now: the values would replace the names. (A kill before
    // this check leaves that to the recovery, which finds the values file overtaken.)
    if (!valuesFile.hadOldFile() && valuesFile.isNowSameFileAs(namesFile)) {
        namesFile.removeNewFile();
        throw cannotCreateFile(valuesPath);
    }
    try {
        valuesFile.moveIntoPlace();
    } catch (const ProgramError&) {
        record.leaveForRecovery();
        valuesFile.leaveForRecovery();
        throw;
    }
    namesFile.openToOthers();
    valuesFile.openToOthers();
    syncFolders(namesFile, valuesFile);
    record.remove();
}

void saveInPlace(const PairFolder& folder, ReplacementFile& namesFile, ReplacementFile& valuesFile,
    const std::string& namesText, const std::string& valuesText, const std::string& namesPath) {
    const InPlaceJournal journal(folder,
        { {}, {}, currentProcessStamp(),
            { namesFile.inPlaceFile(namesText), valuesFile.inPlaceFile(valuesText) } },
        namesPath);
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

void savePair(BlockingWait& wait, const std::string& namesPath,
    const std::vector<SharedText>& names, const std::vector<SharedText>& values) {
    const std::string valuesPath = valuesFileName(namesPath);
    const PairFolder folder(namesPath, wait);
    if (!folder.isOpen() || !folder.lockExclusive())
        throw cannotCreateFile(namesPath);
    const PairRecovery recovered = recoverPair(folder, true);
    if (!recoverInPlace(folder, namesPath, valuesPath))
        throw cannotCreateFile(namesPath);
    ReplacementFile namesFile(folder, namesPath);
    ReplacementFile valuesFile(folder, valuesPath);
    // A names file whose values file is itself would lose its names to the colour texts.
    if (namesFile.isSameFileAs(valuesFile))
        throw cannotCreateFile(valuesPath);
    // Both texts are ready before either file is touched.
    const std::string namesText = linesText(names);
    const std::string valuesText = linesText(values);
    // Decided before anything is touched: both files replaced, both written in place, or none.
    // A record names files of the pair's folder only, so a file that a link keeps elsewhere is
    // written in place.
    const bool inFolder = namesFile.isIn(folder) && valuesFile.isIn(folder);
    if (inFolder && namesFile.mayBeReplaced() && valuesFile.mayBeReplaced()) {
        saveAsOneStep(folder, namesFile, valuesFile, namesText, valuesText, namesPath, valuesPath);
        return;
    }
    // The message names the names file unless only the values file stands in the way.
    if (!namesFile.canWriteInPlace() || !valuesFile.canWriteInPlace() || recovered.renamesLeft)
        throw cannotCreateFile(inFolder && namesFile.mayBeReplaced() ? valuesPath : namesPath);
    saveInPlace(folder, namesFile, valuesFile, namesText, valuesText, namesPath);
}

std::optional<std::array<UniqueFd, 2>> prepareLoad(
    const PairFolder& folder, const std::string& namesPath) {
    const std::string valuesPath = valuesFileName(namesPath);
    if (!folder.isOpen())
        return std::nullopt;
    if (!folder.lockShared())
        throw cannotOpenFile(namesPath);
    PairRecovery recovered = recoverPair(folder, false);
    // Acted on under the exclusive lock; when that cannot be had in time, only looked at.
    if (recovered.workFound) {
        recovered = recoverPair(folder, folder.lockExclusive());
        if (!folder.lockShared())
            throw cannotOpenFile(namesPath);
    }
    if (!recoverInPlace(folder, namesPath, valuesPath) || recovered.mixed)
        throw cannotOpenFile(namesPath);
    return std::move(recovered.newPair);
}

} // namespace huemill
