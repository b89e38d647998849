// One file of a list's pair being saved, found by write_target.h's rule for links. Normally the
// new lines go into a temporary file beside the file the name leads to, which takes the old
// file's attributes (file_attributes.h) and is then renamed over it; list_files.h makes the
// two renames of a pair one step. Where the folder takes no new file, the old file is written
// in place instead, its old bytes kept to put back. It does not format the lines (line_writer.h).
#pragma once

#include "list/pair_folder.h"
#include "list/save_record.h"
#include "list/write_target.h"
#include "toolkit/shared_text.h"

#include <string>
#include <sys/stat.h>
#include <vector>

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
    // The temporary file and the file it will replace, as a save record names them.
    RecordEntry recordEntry() const;
    // The folder the file is in.
    int folder() const { return m_target.folder.get(); }

    // Makes the temporary file with the old file's attributes. False when the folder takes no
    // new file; fails with "Cannot create file %s" when the attributes cannot be given.
    bool createTemporary();
    // Writes the lines into the temporary file and makes them durable. Fails with "Stream write
    // error".
    void write(const std::vector<SharedText>& lines);
    // Renames the temporary file over the old one. Fails with "Cannot create file %s".
    void moveIntoPlace();
    // Takes back a new file (one with no old file under its name) that was moved into place.
    void removeNewFile() noexcept;
    // The temporary file stays for the next save or load to rename.
    void leaveForRecovery() { m_temporaryMade = false; }

    // Whether the old file can be written in place and read back.
    bool canWriteInPlace() const;
    // Writes the bytes over the old file's: one write, then the file cut to their length, then
    // synced. Until the cut, the file holds the new bytes written so far followed by the old
    // bytes beyond them, so a kill there leaves a shorter new text with the old one's tail after
    // it; nothing is cut before all the new bytes are written. Fails with "Stream write error"
    // (after which restoreInPlace() puts the old bytes back).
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
    bool m_temporaryMade = false;
    std::string m_oldBytes; // for restoreInPlace()
    bool m_writtenInPlace = false;
};

} // namespace huemill
