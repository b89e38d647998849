// A file written in full under a temporary name in its target's folder and put in the target's
// place only on commit, so that a failed save leaves the old file as it was. Without a commit
// the temporary file is removed. It does not format what is written (line_writer.h does).
#pragma once

#include <string>

namespace huemill {

class ReplacementFile {
public:
    // Fails with "Cannot create file %s", naming the target, when no file can be created beside
    // the target or the target is a folder.
    explicit ReplacementFile(std::string targetPath);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    int fd() const { return m_fd; }
    // Makes the written bytes durable and closes the file; fails with "Stream write error".
    void finish();
    // Puts the finished file in the target's place; fails with "Cannot create file %s".
    void commit();

private:
    std::string m_targetPath;
    std::string m_temporaryPath;
    int m_fd = -1;
    bool m_committed = false;
};

} // namespace huemill
