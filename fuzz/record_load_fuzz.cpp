// Loading a pair beside the records that stopped saves leave (save_record.h, in_place_journal.h):
// the user's records whole, cut short, patched with arbitrary bytes, naming files outside the
// folder or another folder, of a live process, with temporaries missing, swapped, renamed already,
// another user's or open to others; another user's note beside the pair; a journal of a save in
// place; a state folder others may write. No crash, no undefined behaviour; a load that succeeds
// leaves a whole pair on disk, the old or the new one, never a mix; nothing of another user's,
// and nothing outside the pair's folder, changes; and a save afterwards reads back as saved.
#include "list/list_file_commands.h"
#include "store/content_digest.h"
#include "store/in_place_journal.h"
#include "store/list_files.h"
#include "store/read_to_end.h"
#include "store/record_format.h"
#include "store/save_record.h"
#include "toolkit/program_error.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

using namespace huemill;
namespace fs = std::filesystem;

namespace {

WaitOnThisThread thisThread;

// The input: four bytes of flags, the lengths of the new names and values texts, those texts,
// then the patch: an offset byte and bytes laid over the record from there.
enum First : std::uint8_t {
    kReady = 1 << 0,
    kNamesRenamed = 1 << 1,
    kValuesRenamed = 1 << 2,
    kNamesTemporaryGone = 1 << 3,
    kWrongDigest = 1 << 4,
    kWrongKey = 1 << 5,
    kNoteToo = 1 << 6, // the user's record has its note beside the pair
    kLiveSaver = 1 << 7,
};
enum Second : std::uint8_t {
    kTemporariesOfAnother = 1 << 0,
    kRecordOfAnother = 1 << 1, // the record is another user's note beside the pair
    kLeftover = 1 << 2,
    kOtherPair = 1 << 3,
    kJournal = 1 << 4,
    kSaveAfter = 1 << 5,
    kTemporaryOpen = 1 << 6,
    kPatched = 1 << 7,
};
enum Third : std::uint8_t {
    kValuesLinkedOut = 1 << 0,
    kRecordIsALink = 1 << 1,
    kTargetOutside = 1 << 2,
    kNoRecord = 1 << 3,
    kRecordCut = 1 << 4,
    // The state folder comes from HOME, or there is none; with both bits, the names file is gone.
    kStateFromHome = 1 << 5,
    kNoStateHome = 1 << 6,
    kSyncFails = 1 << 7,
};
enum Fourth : std::uint8_t {
    kStateOpenToOthers = 1 << 0,
    kOldTextChanged = 1 << 1, // a target no longer holds what the record saw
    kWrongFolder = 1 << 2,
    kWrittenPartly = 1 << 3, // the journal's names file holds the new text's first bytes only
};

bool syncFails = false;

constexpr char kOldNames[] = "Old\r\n";
constexpr char kOldValues[] = "#010203\r\n\r\n";
constexpr uid_t kAnother = 65534;

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void put(const std::string& path, std::string_view bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    ::chmod(path.c_str(), mode);
}

FileKey keyAt(const std::string& path) {
    struct stat status { };
    return ::lstat(path.c_str(), &status) == 0 ? keyOf(status) : FileKey {};
}

void require(bool condition) {
    if (!condition)
        std::abort();
}

// A stamp of a process that runs for sure: the first one.
std::string liveStamp() {
    const std::string stat = contentOf("/proc/1/stat");
    std::size_t at = stat.rfind(')') + 2;
    for (int field = 3; field < 22; ++field)
        at = stat.find(' ', at) + 1;
    std::string boot = contentOf("/proc/sys/kernel/random/boot_id");
    boot.pop_back();
    return "1 " + stat.substr(at, stat.find(' ', at) - at) + " " + boot;
}

class Scratch {
public:
    Scratch() {
        // Every input writes and syncs files: fuzz/run.sh points TMPDIR at memory.
        std::string pattern = (fs::temp_directory_path() / "huemill-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr);
        m_root = pattern;
    }
    ~Scratch() { fs::remove_all(m_root); }
    // Fresh folders for one input.
    void clear() const {
        for (const char* name : { "pair", "outside", "state", "home" }) {
            fs::remove_all(m_root / name);
            fs::create_directory(m_root / name);
        }
    }
    std::string path(const std::string& name) const { return (m_root / name).string(); }

private:
    fs::path m_root;
};

const Scratch& scratch() {
    static const Scratch kScratch;
    return kScratch;
}

} // namespace

// The list layer's syncs, routed here (the target is linked with --wrap).
extern "C" int __real_fsync(int);
extern "C" int __wrap_fsync(int fd) {
    if (syncFails) {
        errno = EIO;
        return -1;
    }
    return __real_fsync(fd);
}

// What another user's files in a folder hold, by name.
std::map<std::string, std::string> filesOf(uid_t owner, const std::string& where) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(where)) {
        struct stat status { };
        if (::lstat(entry.path().c_str(), &status) == 0 && status.st_uid == owner)
            files[entry.path().filename().string()]
                = contentOf(entry.path().string()) + std::to_string(status.st_mode);
    }
    return files;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6)
        return 0;
    const std::uint8_t first = data[0], second = data[1], third = data[2], fourth = data[3];
    std::string_view rest(reinterpret_cast<const char*>(data) + 6, size - 6);
    const std::string newNames(rest.substr(0, data[4]));
    rest.remove_prefix(newNames.size());
    const std::string newValues(rest.substr(0, data[5]));
    rest.remove_prefix(newValues.size());
    const std::string_view patch = rest;

    scratch().clear();
    const bool noNamesFile = (third & kStateFromHome) && (third & kNoStateHome);
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    if (third & kStateFromHome)
        ::setenv("HOME", scratch().path("home").c_str(), 1);
    else if (!(third & kNoStateHome))
        ::setenv("XDG_STATE_HOME", scratch().path("state").c_str(), 1);
    const std::string stateHome
        = scratch().path(third & kStateFromHome ? "home/.local/state" : "state");
    const std::string stateFolder = stateHome + "/huemill";
    fs::create_directories(stateFolder);
    ::chmod(stateFolder.c_str(), 0700);
    syncFails = third & kSyncFails;
    const std::string where = scratch().path("pair");
    const std::string names = where + "/in.clr";
    const std::string values = where + "/in.hex";
    const std::string outside = scratch().path("outside") + "/x";
    put(outside, "outside\r\n");
    put(names, kOldNames);
    if (third & kValuesLinkedOut) {
        put(scratch().path("outside") + "/in.hex", kOldValues);
        fs::create_symlink("../outside/in.hex", values);
    } else {
        put(values, kOldValues);
    }
    const bool another = second & kRecordOfAnother;

    // The step a stopped save left: its temporaries, some of them renamed already.
    const std::string namesTemporary = ".huemill-00000000000000a1.tmp";
    const std::string valuesTemporary = ".huemill-00000000000000b2.tmp";
    const mode_t temporaryMode = second & kTemporaryOpen ? 0666 : 0600;
    put(where + "/" + namesTemporary, newNames, temporaryMode);
    put(where + "/" + valuesTemporary, newValues, temporaryMode);
    if (second & kTemporariesOfAnother) {
        ::chown((where + "/" + namesTemporary).c_str(), kAnother, kAnother);
        ::chown((where + "/" + valuesTemporary).c_str(), kAnother, kAnother);
    }
    FileKey folderKey = keyAt(where);
    folderKey.inode += (fourth & kWrongFolder) ? 1 : 0;
    std::optional<ContentDigest> oldDigest = digestOf(kOldNames);
    if (fourth & kOldTextChanged)
        oldDigest->hash += 1;
    const std::string noteName = ".huemill-0000000000000777.save";
    PairRecord record { folderKey, second & kOtherPair ? "other.clr" : "in.clr",
        first & kLiveSaver ? liveStamp() : "", (first & kNoteToo) ? noteName : "",
        { { namesTemporary, third & kTargetOutside ? "../outside/x" : "in.clr", keyAt(names),
              oldDigest },
            { valuesTemporary, "in.hex", keyAt(values), std::nullopt } },
        {} };
    std::vector<ReadyEntry> ready;
    for (const auto& [temporary, text] :
        { std::pair { namesTemporary, newNames }, std::pair { valuesTemporary, newValues } }) {
        FileKey key = keyAt(where + "/" + temporary);
        key.inode += (first & kWrongKey) ? 1 : 0;
        ContentDigest digest = digestOf(text);
        digest.hash += (first & kWrongDigest) ? 1 : 0;
        // The user's own record says her temporaries are hers; another's note, that his are his.
        ready.push_back({ digest, key, 0640, another ? kAnother : 0 });
    }
    if (first & kNamesRenamed)
        fs::rename(where + "/" + namesTemporary, names);
    if (first & kValuesRenamed)
        fs::rename(where + "/" + valuesTemporary, values);
    if (first & kNamesTemporaryGone)
        fs::remove(where + "/" + namesTemporary);
    if (second & kLeftover)
        put(where + "/.huemill-00000000000000c3.tmp", "left over\r\n", 0600);

    std::string bytes = encodePairRecord(record) + (first & kReady ? encodeReadyMark(ready) : "");
    if ((second & kPatched) && !patch.empty()) {
        const std::size_t at = static_cast<unsigned char>(patch[0]) % (bytes.size() + 1);
        bytes.replace(at, std::min(patch.size() - 1, bytes.size() - at), patch.substr(1));
    }
    if (third & kRecordCut)
        bytes.resize((second & kPatched) ? 70000 : bytes.size() / 2, 'x');
    // The user's record in her state folder, with its note where it has one; another user's
    // note alone, beside the pair.
    const std::string recordPath = another
        ? where + "/" + noteName
        : stateFolder + "/" + recordNamePrefix(keyAt(where)) + "0000000000000777.save";
    if (third & kRecordIsALink) {
        put(scratch().path("outside") + "/record", bytes, 0600);
        fs::create_symlink(scratch().path("outside") + "/record", recordPath);
    } else if (!(third & kNoRecord)) {
        put(recordPath, bytes, another ? 0644 : 0600);
        if (another)
            ::chown(recordPath.c_str(), kAnother, kAnother);
        else if (first & kNoteToo)
            put(where + "/" + noteName, bytes, 0644);
    }
    if (noNamesFile)
        fs::remove(names);

    // The journal of a save in place, each file holding its old or its new text.
    if (second & kJournal) {
        // Killed after writing the names in place, or both.
        const std::string valuesHeld
            = third & kValuesLinkedOut ? scratch().path("outside") + "/in.hex" : values;
        const std::string namesWritten
            = (fourth & kWrittenPartly) ? newNames.substr(0, newNames.size() / 2) : newNames;
        if (first & kWrongKey)
            std::ofstream(names, std::ios::binary | std::ios::in | std::ios::out) << namesWritten;
        if (first & kWrongDigest)
            std::ofstream(valuesHeld, std::ios::binary | std::ios::in | std::ios::out) << newValues;
        if (fourth & kOldTextChanged)
            put(names, "changed since\r\n");
        InPlaceRecord journal { folderKey, "in.clr", first & kLiveSaver ? liveStamp() : "",
            { { keyAt(names), kOldNames, newNames },
                { keyAt(valuesHeld), kOldValues, newValues } } };
        std::string text = encodeInPlaceRecord(journal);
        if ((second & kPatched) && !patch.empty())
            text.resize(static_cast<unsigned char>(patch[0]) % (text.size() + 1));
        put(stateFolder + "/" + journalName(keyAt(where), "in.clr"), text, 0600);
    }
    if (fourth & kStateOpenToOthers)
        ::chmod(stateFolder.c_str(), 0777);
    const std::map<std::string, std::string> hisBefore = filesOf(kAnother, where);
    const std::string namesBefore = contentOf(names);
    const std::string valuesBefore = contentOf(values);

    bool loaded = true;
    try {
        loadListPair(thisThread, names, kColorListLimits);
    } catch (const ProgramError& error) {
        require(error.message() == "Cannot open file " + names || error.message() == "Line too long"
            || error.message() == "Unable to insert a line");
        loaded = error.message() != "Cannot open file " + names;
    }
    // Only a record the program could have written, where the program finds it, promises a whole
    // pair on disk (a live saver's step is its own, and a load only reads it through); one
    // patched, cut, moved, out of reach or contradicted by the disk promises only that nothing
    // outside the folder changes.
    const bool faithful = !another && !(second & (kPatched | kOtherPair | kTemporariesOfAnother))
        && !(third & (kRecordIsALink | kTargetOutside | kNoRecord | kRecordCut | kNoStateHome))
        && !(fourth & (kStateOpenToOthers | kWrongFolder | kOldTextChanged | kWrittenPartly))
        && !(first & (kNamesTemporaryGone | kLiveSaver))
        && (!(first & kWrongKey) || (second & kJournal))
        && ((first & kReady) || !(first & (kNamesRenamed | kValuesRenamed)))
        && (!(third & kValuesLinkedOut) || !(first & (kNamesRenamed | kValuesRenamed)))
        && (!(second & kJournal)
            || (!(third & kNoStateHome) && !(first & (kNamesRenamed | kValuesRenamed))));
    const std::string namesNow = contentOf(names);
    const std::string valuesNow = contentOf(values);
    if (loaded && faithful) {
        const bool old = namesNow == kOldNames && valuesNow == kOldValues;
        const bool whole = namesNow == newNames && valuesNow == newValues;
        require(old || whole);
    }
    // Nothing another user made, and nothing in a state folder others may write, is acted on;
    // only the user's own journal writes into his files, as her save in place did.
    if (!(second & kJournal) || (fourth & kStateOpenToOthers))
        require(filesOf(kAnother, where) == hisBefore);
    if ((fourth & kStateOpenToOthers) || (another && !(second & kJournal)))
        require(namesNow == namesBefore && valuesNow == valuesBefore);
    require(contentOf(outside) == "outside\r\n");

    if (second & kSaveAfter) {
        try {
            saveListPair(thisThread, names, { "Sky" }, { "#87CEEB", "" });
            const LoadedList list = loadListPair(thisThread, names, kColorListLimits);
            require(list.names == std::vector<SharedText> { "Sky" });
        } catch (const ProgramError& error) {
            require(error.message().starts_with("Cannot create file ")
                || error.message().starts_with("Cannot open file ")
                || (syncFails && error.message() == "Stream write error"));
        }
        require(contentOf(outside) == "outside\r\n");
    }
    return 0;
}
