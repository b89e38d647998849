// One file of a list's pair being saved. The new lines go into a temporary file beside the file
// the name leads to (through any symbolic links, which stay), taking the old file's mode, owner
// and group; put() swaps it in and undo() swaps the old file back, so that two of these replace
// a pair together or not at all. Where the folder takes no new file but the old file may be
// written, the old file is rewritten in place, its old bytes kept for undo(). It does not format
// the lines (line_writer.h does).
#pragma once

#include "toolkit/shared_text.h"

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace huemill {

class ReplacementFile {
public:
    // Fails with "Cannot create file %s", naming the path as given, when the name leads to
    // something other than a regular file, to a file the process may not write, or to a folder
    // where neither a new file can be made nor the old one written.
    explicit ReplacementFile(std::string path);
    // Removes the temporary file; an old file set aside after put() is removed only by keep().
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Writes the lines into the temporary file and makes them durable; in place, they are
    // written by put(). The lines must live until then. Fails with "Stream write error".
    void write(const std::vector<SharedText>& lines);
    // Puts the new file in the old one's place. On failure the old file stands as it was:
    // "Cannot create file %s" when the system refuses the swap, "Stream write error" in place.
    void put();
    // After put(), brings the old file back (or removes the new one where there was none).
    void undo() noexcept;
    // After put(), ends the save: the old file is gone for good.
    void keep() noexcept;

    // Whether the name leads to the file this one writes, which another name of the pair may
    // reach too: through a link, or on a file system that ignores case.
    bool isReachedBy(const std::string& otherPath) const;

private:
    void open();
    void release() noexcept;
    void createTemporaryFile();
    void takeOldAttributes(const struct stat& old) const;
    void writeInPlace(const std::string& bytes, bool fromLines);

    std::string m_path; // as given, for messages
    std::string m_target; // the file the name leads to
    std::string m_temporaryPath; // the new bytes before put()
    std::string m_oldAt; // where the old file waits after put()
    int m_oldFd = -1; // the old file, open for writing
    int m_newFd = -1;
    dev_t m_device = 0; // of the file this one writes
    ino_t m_inode = 0;
    bool m_inPlace = false;
    bool m_hadOldFile = false;
    const std::vector<SharedText>* m_lines = nullptr;
    std::string m_oldBytes;
};

} // namespace huemill
