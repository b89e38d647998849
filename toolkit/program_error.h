// The one kind of error the program raises. No handler catches it: the failure unit that is
// running ends and the application reports the message (see application.h). Each error has a
// kind beside its message, so that code and tests tell errors apart without reading the text;
// the functions below make each of the program's messages with its kind.
#pragma once

#include "text.h"

#include <stdexcept>
#include <string>

namespace huemill {

enum class ErrorKind {
    notAnInteger,
    listIndexOutOfBounds,
    unableToInsertLine,
    lineTooLong,
    cannotOpenFile,
    cannotCreateFile,
    streamWriteError,
};

class ProgramError : public std::runtime_error {
public:
    ProgramError(ErrorKind kind, const Text& message)
        : std::runtime_error(message)
        , m_kind(kind) { }
    // A message ending in a file name. The name stays the file system's bytes: it is not in
    // the code page, so the error box converts it on its own.
    ProgramError(ErrorKind kind, const Text& message, const std::string& fileName)
        : std::runtime_error(message + fileName)
        , m_kind(kind)
        , m_fileNameLength(fileName.size()) { }

    ErrorKind kind() const { return m_kind; }
    // The whole message as bytes, the file name included.
    Text message() const { return what(); }
    // The message without its file name, and the name.
    Text text() const { return message().substr(0, message().size() - m_fileNameLength); }
    std::string fileName() const { return message().substr(message().size() - m_fileNameLength); }

private:
    ErrorKind m_kind;
    std::size_t m_fileNameLength = 0;
};

inline ProgramError listIndexOutOfBounds() {
    return { ErrorKind::listIndexOutOfBounds, "List index out of bounds" };
}
inline ProgramError unableToInsertLine() {
    return { ErrorKind::unableToInsertLine, "Unable to insert a line" };
}
inline ProgramError lineTooLong() {
    return { ErrorKind::lineTooLong, "Line too long" };
}
inline ProgramError cannotOpenFile(const std::string& path) {
    return { ErrorKind::cannotOpenFile, "Cannot open file ", path };
}
inline ProgramError cannotCreateFile(const std::string& path) {
    return { ErrorKind::cannotCreateFile, "Cannot create file ", path };
}
inline ProgramError streamWriteError() {
    return { ErrorKind::streamWriteError, "Stream write error" };
}

} // namespace huemill
