// Reads a list file as lines: CR LF, LF and CR end a line, a NUL or ^Z byte ends the data, a line
// keeps its first 255 bytes, and the data goes through a 4096-byte buffer in which a full buffer
// must hold a line feed ("Line too long" otherwise), so that files of the old format read alike.
// It does not know what the lines mean; list_files.h puts them into a list.
#pragma once

#include "toolkit/text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace huemill {

inline constexpr std::size_t kLineBufferSize = 4096;
// The bytes of a line that are kept; the rest of the line is dropped.
inline constexpr std::size_t kMaxLineLength = 255;

// Fills the buffer with up to size bytes and gives their count; 0 means the data has ended.
using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;
// Takes one line and tells whether it wants more; false ends the reading there, so that no
// more of the source is read than the lines that are kept. It may throw to stop the reading.
using LineSink = std::function<bool(Text line)>;

// The lines of the source, handed to the sink in order as each block is split; gives whether
// another line follows the one at which the sink stopped (false when it never stopped), looking
// at no more than that line's first byte. Fails with "Line too long" when a full buffer has no
// line feed after its first byte.
bool readLinesFrom(const ByteSource& source, const LineSink& sink);

// As readLinesFrom, from a file; a failed read counts as the end of the file. Only a regular
// file is read: anything else (a pipe, a device, a folder) fails with "Cannot open file %s"
// before a read could wait, as does a file that cannot be opened for reading.
bool readLines(const std::string& path, const LineSink& sink);

// The first lines of a file, up to a limit of at least one, and whether another line follows
// them: the reading stops there, so a huge file costs no more time or memory than the lines kept.
struct FirstLines {
    std::vector<Text> lines;
    bool moreFollow = false;
};
FirstLines readFirstLines(const std::string& path, std::size_t keepAtMost);

} // namespace huemill
