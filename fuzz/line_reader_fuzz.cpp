// The line reader on arbitrary bytes, handed over in chunks of varying size as a file read may
// give them, and read back from a file with a limit on the lines kept and with failing system
// calls: no crash, lines within their limits, and the same lines whatever the chunking, the
// limit or an interrupted read.
#include "list/list_file_commands.h"
#include "store/line_reader.h"
#include "toolkit/program_error.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace huemill;

namespace {

// The input: the chunk size, the lines to keep from the file, the system call to fail, then the
// bytes of the file.
enum class Fault : std::uint8_t { None, InterruptedRead, FailedRead, FailedStatus, Count };

Fault fault = Fault::None;

// Lines are kept as a names file's are when it is loaded into the list.
constexpr std::size_t kKept = kColorListLimits.namesLineLength;

struct Reading {
    std::vector<Text> lines; // handed over, also those before a failure
    std::optional<std::string> error;
};

Reading readInChunks(std::string_view bytes, std::size_t chunk) {
    std::size_t offset = 0;
    const ByteSource source = [&](char* buffer, std::size_t size) {
        const std::size_t count = std::min({ size, chunk, bytes.size() - offset });
        std::memcpy(buffer, bytes.data() + offset, count);
        offset += count;
        return count;
    };
    Reading reading;
    try {
        readLinesFrom(source, kKept, [&](Text line) {
            reading.lines.push_back(std::move(line));
            return true;
        });
    } catch (const ProgramError& error) {
        reading.error = error.message();
    }
    return reading;
}

Reading readKept(const std::function<std::vector<Text>()>& read) {
    Reading reading;
    try {
        reading.lines = read();
    } catch (const ProgramError& error) {
        reading.error = error.message();
    }
    return reading;
}

// What a reading that keeps at most some lines gives: the first of them, or the failure when it
// comes before they are all handed over.
Reading expectedKept(const Reading& whole, std::size_t keep) {
    if (whole.error && keep > whole.lines.size())
        return { {}, whole.error };
    Reading kept;
    kept.lines.assign(whole.lines.begin(),
        whole.lines.begin() + static_cast<std::ptrdiff_t>(std::min(keep, whole.lines.size())));
    return kept;
}

void require(bool condition) {
    if (!condition)
        std::abort();
}

const std::string& scratchFile() {
    static const std::string kPath
        = (std::filesystem::temp_directory_path() / ("huemill-lines-" + std::to_string(::getpid())))
              .string();
    return kPath;
}

} // namespace

// The reader's system calls, routed here (the target is linked with --wrap), fail as asked.
extern "C" ssize_t __real_read(int fd, void* buffer, std::size_t size);
extern "C" ssize_t __wrap_read(int fd, void* buffer, std::size_t size) {
    if (fault == Fault::InterruptedRead || fault == Fault::FailedRead) {
        errno = fault == Fault::InterruptedRead ? EINTR : EIO;
        fault = Fault::None;
        return -1;
    }
    return __real_read(fd, buffer, size);
}
extern "C" int __real_fstat(int fd, struct stat* status);
extern "C" int __wrap_fstat(int fd, struct stat* status) {
    if (fault == Fault::FailedStatus) {
        errno = EIO;
        return -1;
    }
    return __real_fstat(fd, status);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::size_t chunk = 1 + data[0] % 64;
    const std::size_t keep = data[1] == 0xFF ? SIZE_MAX : 1 + data[1] % 128;
    const auto asked = static_cast<Fault>(data[2] % static_cast<std::uint8_t>(Fault::Count));
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 3, size - 3);

    const Reading whole = readInChunks(bytes, bytes.size() + 1);
    const Reading chunked = readInChunks(bytes, chunk);
    require(whole.lines == chunked.lines && whole.error == chunked.error);
    for (const Text& line : whole.lines) {
        require(line.size() <= kKept
            && line.find_first_of(std::string_view("\r\n\0\x1A", 4)) == Text::npos);
    }

    const Reading expected = expectedKept(whole, keep);

    const std::string& path = scratchFile();
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    fault = asked;
    const Reading file = readKept([&] { return readFirstLines(path, keep, kKept); });
    fault = Fault::None;
    switch (asked) {
    case Fault::FailedRead: // counts as the end of the file, before its first byte
        require(file.lines.empty() && !file.error);
        break;
    case Fault::FailedStatus:
        require(file.error == "Cannot open file " + path);
        break;
    default:
        require(file.lines == expected.lines && file.error == expected.error);
    }
    return 0;
}
