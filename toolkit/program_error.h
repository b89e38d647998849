// The one kind of error the program raises. No handler catches it: the failure unit that is
// running ends and the application reports the message (see application.h).
#pragma once

#include "text.h"

#include <stdexcept>
#include <string>

namespace huemill {

class ProgramError : public std::runtime_error {
public:
    explicit ProgramError(const Text& message)
        : std::runtime_error(message) { }
    // A message ending in a file name. The name stays the file system's bytes: it is not in
    // the code page, so the error box converts it on its own.
    ProgramError(const Text& message, const std::string& fileName)
        : std::runtime_error(message + fileName)
        , m_fileNameLength(fileName.size()) { }

    // The whole message as bytes, the file name included.
    Text message() const { return what(); }
    // The message without its file name, and the name.
    Text text() const { return message().substr(0, message().size() - m_fileNameLength); }
    std::string fileName() const { return message().substr(message().size() - m_fileNameLength); }

private:
    std::size_t m_fileNameLength = 0;
};

} // namespace huemill
