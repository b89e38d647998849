// Reads a list file as lines: CR LF, LF and CR end a line, a NUL or ^Z byte ends the data, a line
// keeps its first bytes up to the caller's limit, and the data goes through a 4096-byte buffer in
// which a full buffer must hold a line feed ("Line too long" otherwise), so that files of the old
// format read alike. It does not know what the lines mean; list_files.h hands them on as a pair.
#pragma once

#include "toolkit/text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace huemill {

inline constexpr std::size_t kLineBufferSize = 4096;

// Fills the buffer with up to size bytes and gives their count; 0 means the data has ended.
using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;
// Takes one line and tells whether it wants more; false ends the reading there, so that no
// more of the source is read than the lines that are kept. It may throw to stop the reading.
using LineSink = std::function<bool(Text line)>;

// The lines of the source, each cut to its first maxLineLength bytes, handed to the sink in order
// as each block is split. Fails with "Line too long" when a full buffer has no line feed after
// its first byte.
void readLinesFrom(const ByteSource& source, std::size_t maxLineLength, const LineSink& sink);

// As readLinesFrom, from a file; a failed read counts as the end of the file. Only a regular
// file is read: anything else (a pipe, a device, a folder) fails with "Cannot open file %s"
// before a read could wait, as does a file that cannot be opened for reading.
void readLines(const std::string& path, std::size_t maxLineLength, const LineSink& sink);

// As readLines, from a regular file already open for reading, from its current offset.
void readOpenLines(int fd, std::size_t maxLineLength, const LineSink& sink);

// The first lines of a file, up to a limit of at least one: the reading stops there, so a huge
// file costs no more time or memory than the lines kept.
std::vector<Text> readFirstLines(
    const std::string& path, std::size_t keepAtMost, std::size_t maxLineLength);
std::vector<Text> readFirstOpenLines(int fd, std::size_t keepAtMost, std::size_t maxLineLength);

} // namespace huemill
