#include "line_reader.h"

#include "toolkit/program_error.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace huemill {
namespace {

bool endsLine(char byte) {
    return byte == '\n' || byte == '\r';
}
bool endsData(char byte) {
    return byte == '\0' || byte == '\x1A';
}

// Whether any of eight bytes is one that ends a line or the data.
bool holdsStop(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    const auto hasZeroByte = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighBits; };
    return hasZeroByte(word ^ (kOnes * '\n')) | hasZeroByte(word ^ (kOnes * '\r'))
        | hasZeroByte(word) | hasZeroByte(word ^ (kOnes * 0x1A));
}

// The first byte from pos on that ends a line or the data, or size. Eight bytes are skipped at
// a time while none of them is one: list files run to megabytes.
std::size_t findStop(const char* data, std::size_t pos, std::size_t size) {
    for (; pos + 8 <= size; pos += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + pos, 8);
        if (holdsStop(word))
            break;
    }
    while (pos < size && !endsLine(data[pos]) && !endsData(data[pos]))
        ++pos;
    return pos;
}

// How a split of bytes into lines ended: every byte split, the data ended by a NUL or ^Z byte, or
// the sink wanting no more.
enum class Split { allSplit, dataEnded, sinkDone };

// Splits bytes into lines. The caller hands over whole lines only, except at the end of the data,
// where the last line ends anyway.
Split splitInto(
    const char* data, std::size_t size, std::size_t maxLineLength, const LineSink& sink) {
    std::size_t pos = 0;
    while (pos < size) {
        const std::size_t end = findStop(data, pos, size);
        const bool hasText = end > pos;
        Text line(data + pos, std::min(end - pos, maxLineLength));
        if (end == size)
            return !hasText || sink(std::move(line)) ? Split::allSplit : Split::sinkDone;
        if (endsData(data[end])) {
            if (hasText)
                sink(std::move(line));
            return Split::dataEnded;
        }
        pos = end + 1;
        if (data[end] == '\r' && pos < size && data[pos] == '\n')
            ++pos;
        if (!sink(std::move(line)))
            return Split::sinkDone;
    }
    return Split::allSplit;
}

bool isRegularFile(const struct stat& status) {
    return S_ISREG(status.st_mode);
}

// A failed read counts as the end of the data.
std::size_t readSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, buffer, size);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR)
            return 0;
    }
}

class InputFile {
public:
    // A pipe with no writer would block the open and each read, and a device may never end, so
    // only a regular file is opened: the name is looked at first, so that no device is opened
    // at all, and the open file once more, in case the name was changed in between. Opening
    // without waiting keeps a pipe that appears in between from blocking.
    explicit InputFile(const std::string& path) {
        struct stat status { };
        if (::stat(path.c_str(), &status) == 0 && isRegularFile(status))
            m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (m_fd >= 0 && (::fstat(m_fd, &status) != 0 || !isRegularFile(status))) {
            ::close(m_fd);
            m_fd = -1;
        }
        if (m_fd < 0)
            throw cannotOpenFile(path);
    }
    ~InputFile() { ::close(m_fd); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd = -1;
};

LineSink keeper(std::vector<Text>& lines, std::size_t keepAtMost) {
    return [&lines, keepAtMost](Text line) {
        if (lines.size() < keepAtMost)
            lines.push_back(std::move(line));
        return lines.size() < keepAtMost;
    };
}

} // namespace

void readLinesFrom(const ByteSource& source, std::size_t maxLineLength, const LineSink& sink) {
    std::array<char, kLineBufferSize> buffer;
    std::size_t held = 0; // the unfinished line carried over from the block before
    for (;;) {
        while (held < buffer.size()) {
            const std::size_t n = source(buffer.data() + held, buffer.size() - held);
            if (n == 0) {
                splitInto(buffer.data(), held, maxLineLength, sink);
                return;
            }
            held += n;
        }
        // The search leaves out the buffer's first byte, as the lists' first reader did, so that
        // a file fails or loads as it always has.
        std::size_t lastLineFeed = buffer.size() - 1;
        while (lastLineFeed > 0 && buffer[lastLineFeed] != '\n')
            --lastLineFeed;
        if (lastLineFeed == 0)
            throw lineTooLong();
        const std::size_t split = lastLineFeed + 1;
        if (splitInto(buffer.data(), split, maxLineLength, sink) != Split::allSplit)
            return;
        held = buffer.size() - split;
        std::memmove(buffer.data(), buffer.data() + split, held);
    }
}

void readOpenLines(int fd, std::size_t maxLineLength, const LineSink& sink) {
    // The file is read in large blocks, so that a list of megabytes takes a few system calls
    // instead of one per line buffer; the lines still go through the line buffer as before.
    constexpr std::size_t kFileBlockSize = 256 * 1024;
    std::vector<char> block(kFileBlockSize);
    std::size_t start = 0;
    std::size_t end = 0;
    readLinesFrom(
        [&](char* buffer, std::size_t size) {
            if (start == end) {
                start = 0;
                end = readSome(fd, block.data(), block.size());
            }
            const std::size_t n = std::min(size, end - start);
            std::memcpy(buffer, block.data() + start, n);
            start += n;
            return n;
        },
        maxLineLength, sink);
}

void readLines(const std::string& path, std::size_t maxLineLength, const LineSink& sink) {
    const InputFile file(path);
    readOpenLines(file.fd(), maxLineLength, sink);
}

std::vector<Text> readFirstLines(
    const std::string& path, std::size_t keepAtMost, std::size_t maxLineLength) {
    std::vector<Text> kept;
    readLines(path, maxLineLength, keeper(kept, keepAtMost));
    return kept;
}

std::vector<Text> readFirstOpenLines(int fd, std::size_t keepAtMost, std::size_t maxLineLength) {
    std::vector<Text> kept;
    readOpenLines(fd, maxLineLength, keeper(kept, keepAtMost));
    return kept;
}

} // namespace huemill
