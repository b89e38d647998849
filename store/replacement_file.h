// One file of a list's pair being saved, found by write_target.h's rule for links. Normally the
// new text goes into a private temporary file beside the file the name leads to, which takes the
// old file's attributes (file_attributes.h) once its bytes are written and is then renamed over
// it; pair_save.h makes the two renames of a pair one step. Where the old file may be written but
// not replaced, it is written in place instead, its old bytes kept to put back.
#pragma once

#include "store/pair_folder.h"
#include "store/record_format.h"
#include "store/write_target.h"

#include <string>
#include <sys/stat.h>

namespace huemill {

class ReplacementFile {
public:
    // Fails with "Cannot create file %s", naming the path as given, when the name leads to
    // something other than a regular file, through a link the rule does not follow, or to a file
    // the process may not write.
    ReplacementFile(const PairFolder& folder, const std::string& path);
    // Removes the temporary file, if there is one and it was not renamed or left for recovery.
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Whether both names lead to one file: by name, through a link, as hard links, or on a file
    // system that ignores case. Where neither file is there yet, only by name: a file system that
    // ignores case shows it only once one of them is made (isNowSameFileAs).
    bool isSameFileAs(const ReplacementFile& other) const;
    // Whether there was an old file under the name.
    bool hadOldFile() const { return static_cast<bool>(m_old); }
    // Whether this file's name leads to the file other's name leads to now, after other was
    // moved into place.
    bool isNowSameFileAs(const ReplacementFile& other) const;
    // Whether the file the name leads to is in that folder itself (no link leads elsewhere).
    bool isIn(const PairFolder& folder) const;
    // Whether a new file may be put under the name (replace_rules.h).
    bool mayBeReplaced() const;
    // The temporary file and the file it will replace (with a digest of its bytes where it can be
    // read), as a save record names them.
    PairRecordEntry recordEntry() const;
    // The folder the file is in.
    int folder() const { return m_target.folder.get(); }

    // Makes the private temporary file, writes the bytes into it, gives it the old file's
    // attributes (all but every other user's write access) and makes it durable; says what the
    // record must find. Fails with "Cannot create file %s" or "Stream write error".
    ReadyEntry writeTemporary(const std::string& bytes);
    // Renames the temporary file over the old one. Fails with "Cannot create file %s".
    void moveIntoPlace();
    // Gives the file in place the permission bits that were held back. Fails with "Cannot create
    // file %s".
    void openToOthers();
    // Takes back a new file (one with no old file under its name) that was moved into place.
    void removeNewFile() noexcept;
    // The temporary file stays for the next save or load to rename.
    void leaveForRecovery() { m_temporaryMade = false; }

    // Whether the old file can be written in place and read back.
    bool canWriteInPlace() const { return m_old && m_readable; }
    // The old file as it is now (for an in-place save's record); fails with "Stream write error".
    InPlaceFile inPlaceFile(const std::string& newBytes);
    // Writes the bytes over the old file's: one write, then the file cut to their length, then
    // synced. Until the cut, the file holds the new bytes written so far followed by the old
    // bytes beyond them. Fails with "Stream write error" (after which restoreInPlace() puts the
    // old bytes back).
    void writeInPlace(const std::string& bytes);
    void restoreInPlace() noexcept;

private:
    std::string m_path; // as given, for messages
    WriteTarget m_target;
    UniqueFd m_old; // the old file, open for writing
    struct stat m_oldStatus { };
    bool m_readable = false;
    std::string m_temporaryName;
    UniqueFd m_new;
    mode_t m_umask;
    mode_t m_mode = 0; // the bits the new file gets once in place
    bool m_temporaryMade = false;
    std::string m_oldBytes; // for restoreInPlace()
    bool m_oldBytesRead = false;
    bool m_writtenInPlace = false;
};

// Writes bytes over an open file's as ReplacementFile::writeInPlace does; false on a fault.
bool overwrite(int fd, const std::string& bytes);

} // namespace huemill
