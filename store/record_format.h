// The bytes of the two records a save keeps while it changes a pair, both in the user's state
// folder (state_folder.h): the pair record, for a save that replaces both files (save_record.h),
// of which a copy beside the names file tells other users' loads of the step; and the in-place
// record, for a save that writes both files in place (in_place_journal.h). Each names the very
// files it was made for: their folder, names and identities, and what they held before and
// after. A record is input from disk like the list files: anything that does not parse whole, or
// that names anything but plain file names in the pair's own folder, is no record.
#pragma once

#include "store/content_digest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace huemill {

// A file as device and inode; all zero for no file at all.
struct FileKey {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileKey&) const = default;
};
FileKey keyOf(const struct stat& status);

// The names the program gives its own files: a prefix, 16 hex digits and an end, ".tmp" for a
// temporary beside a pair and ".save" for a note beside a pair or a record in the state folder.
inline constexpr std::string_view kProgramNamePrefix = ".huemill-";
inline constexpr std::size_t kProgramNameDigits = 16;
inline constexpr std::string_view kTemporaryEnd = ".tmp";
inline constexpr std::string_view kRecordEnd = ".save";
// The most bytes of a record or a note that are read; a longer one is no record of the program's.
inline constexpr std::size_t kMaxRecordSize = 64 * 1024;

// Whether a name is one of the program's temporaries, or one of its notes beside a pair.
bool isTemporaryName(std::string_view name);
bool isNoteName(std::string_view name);
// Whether a name is a plain file name: no folder part, not "." or "..", not empty.
bool isPlainFileName(std::string_view name);

struct PairRecordEntry {
    std::string temporary;
    std::string target;
    FileKey oldFile; // the file the temporary replaces; none for a new one
    std::optional<ContentDigest> oldText; // what it held, where it could be read
    bool operator==(const PairRecordEntry&) const = default;
};

// What the ready mark adds for each entry: what the temporary must still be to be installed.
struct ReadyEntry {
    ContentDigest digest;
    FileKey temporaryFile;
    std::uint32_t mode = 0; // the permission bits the file gets once it is in place
    std::uint32_t owner = 0; // the temporary's, which a save may have given away
    bool operator==(const ReadyEntry&) const = default;
};

struct PairRecord {
    FileKey folder; // the pair's folder
    std::string namesName; // the names file's name in the folder, which picks the pair
    std::string saver; // process_stamp.h
    std::string noteName; // the record's copy beside the pair, for other users' loads
    std::vector<PairRecordEntry> entries;
    std::vector<ReadyEntry> ready; // empty until the record is marked ready, then one per entry
    bool operator==(const PairRecord&) const = default;
};

// The record as it is made, without the ready mark, and the mark that is written after it.
std::string encodePairRecord(const PairRecord& record);
std::string encodeReadyMark(const std::vector<ReadyEntry>& ready);
// A whole record, or one cut short inside its ready mark (then not ready); nothing otherwise.
std::optional<PairRecord> parsePairRecord(std::string_view bytes);

struct InPlaceFile {
    FileKey file;
    std::string oldText;
    std::string newText;
    bool operator==(const InPlaceFile&) const = default;
};

struct InPlaceRecord {
    FileKey folder; // the folder of the names file's name, as the user gave it
    std::string namesName;
    std::string saver;
    std::vector<InPlaceFile> files; // the names file, then the values file
    bool operator==(const InPlaceRecord&) const = default;
};

std::string encodeInPlaceRecord(const InPlaceRecord& record);
std::optional<InPlaceRecord> parseInPlaceRecord(std::string_view bytes);

} // namespace huemill
