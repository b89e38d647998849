#include "list/list_file_commands.h"
#include "store/line_reader.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/program_error.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace huemill {
namespace {

using Lines = std::vector<Text>;

// The lines are read as a names file is loaded into the list.
constexpr std::size_t kKept = kColorListLimits.namesLineLength;

std::string repeat(char byte, std::size_t count) {
    return std::string(count, byte);
}

// Lines of the given text and line end, count times, numbered so that each line differs.
std::string numberedLines(std::size_t count, std::size_t width, const std::string& end) {
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = std::to_string(i);
        line.resize(width, 'x');
        bytes += line + end;
    }
    return bytes;
}

Lines numbered(std::size_t count, std::size_t width) {
    Lines lines;
    for (std::size_t i = 0; i < count; ++i) {
        std::string line = std::to_string(i);
        line.resize(width, 'x');
        lines.push_back(line);
    }
    return lines;
}

struct Case {
    const char* name;
    std::string bytes;
    Lines lines; // ignored when error is set
    std::optional<std::string> error = std::nullopt;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

// Reads from memory, either in blocks as large as asked for or one byte at a time, which
// must not change the result.
std::vector<Text> readFrom(std::string_view bytes, bool byteByByte) {
    std::vector<Text> result;
    readLinesFrom(
        [&](char* buffer, std::size_t size) {
            const std::size_t n = std::min(byteByByte ? 1 : size, bytes.size());
            bytes.copy(buffer, n);
            bytes.remove_prefix(n);
            return n;
        },
        kKept,
        [&](Text line) {
            result.push_back(std::move(line));
            return true;
        });
    return result;
}

class LineReaderTest : public ::testing::TestWithParam<std::tuple<Case, bool>> { };

TEST_P(LineReaderTest, SplitsBytesIntoLines) {
    const auto& [c, byteByByte] = GetParam();
    if (c.error) {
        try {
            readFrom(c.bytes, byteByByte);
            FAIL() << "expected " << *c.error;
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.message(), *c.error);
        }
    } else {
        EXPECT_EQ(readFrom(c.bytes, byteByByte), c.lines);
    }
}

// 4095 bytes of text after a 12-byte line put a CR at the buffer's last byte and its LF
// at the first byte of the next block.
const std::string kSplitPair = "aaaaaaaaaa\r\n" + repeat('b', 4083) + "\r\nc\r\n";

INSTANTIATE_TEST_SUITE_P(Bytes, LineReaderTest,
    ::testing::Combine(
        ::testing::Values( //
            Case { "Empty", "", {} }, Case { "CrLf", "Sky\r\nBrick\r\n", { "Sky", "Brick" } },
            Case { "LfOnly", "Sky\nBrick\n", { "Sky", "Brick" } },
            Case { "CrOnly", "Sky\rBrick\r", { "Sky", "Brick" } },
            Case { "Mixed", "a\r\nb\nc\rd", { "a", "b", "c", "d" } },
            Case { "LfCrIsTwoEnds", "a\n\rb", { "a", "", "b" } },
            Case { "EmptyLinesKept", "Red\r\n\r\nBlue\r\n", { "Red", "", "Blue" } },
            Case { "LoneLineEnd", "\r\n", { "" } },
            Case { "FinalLineWithoutEnd", "Sky\r\nBrick", { "Sky", "Brick" } },
            Case { "OtherControlsKept", "a\tb\x01\r\n", { "a\tb\x01" } },
            Case { "HighBytesKept", "Caf\xE9\x80\r\n", { "Caf\xE9\x80" } },
            Case {
                "LongLineCut", repeat('x', kKept + 45) + "\r\ny\r\n", { repeat('x', kKept), "y" } },
            Case { "NulMidLine", std::string("Red\r\nBl\0ue\r\nGreen\r\n", 19), { "Red", "Bl" } },
            Case { "NulAtLineStart", std::string("Red\r\n\0Blue\r\n", 12), { "Red" } },
            Case { "CtrlZMidLine", "Red\r\nBl\x1Aue\r\nGreen\r\n", { "Red", "Bl" } },
            Case { "CtrlZAtLineStart", "Red\r\n\x1A\r\nBlue\r\n", { "Red" } },
            Case { "CtrlZInALaterBlock",
                numberedLines(300, 20, "\r\n") + "\x1A" + numberedLines(300, 20, "\r\n"),
                numbered(300, 20) },
            Case { "LfAcrossBlocks", numberedLines(400, 40, "\n"), numbered(400, 40) },
            Case { "CrLfAcrossBlocks", kSplitPair, { repeat('a', 10), repeat('b', kKept), "c" } },
            Case { "CrOnlyBelowOneBuffer", numberedLines(819, 4, "\r"),
                numbered(819, 4) }, // 4095 bytes
            Case { "CrOnlyFillingTheBuffer", numberedLines(1024, 3, "\r"), {},
                "Line too long" }, // 4096 bytes
            Case { "LineOf4095Bytes", repeat('x', 4095) + "\nz\n", { repeat('x', kKept), "z" } },
            Case { "LineOf4096Bytes", repeat('x', 4096) + "\n", {}, "Line too long" },
            Case { "LongLineInALaterBlock", "a\n" + repeat('x', 5000) + "\n", {}, "Line too long" },
            // Only a line feed after the buffer's first byte counts.
            Case { "LineFeedOnlyAtTheFirstByte", "\n" + repeat('x', 4095), {}, "Line too long" }),
        ::testing::Bool()),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name)
            + (std::get<1>(row.param) ? "_ByteByByte" : "");
    });

TEST(LineReaderLimitTest, StopsReadingOnceTheLinesWanted) {
    const std::string bytes = numberedLines(100000, 8, "\r\n");
    // The sink's refusal ends the reading within the first block.
    std::size_t served = 0;
    Lines taken;
    readLinesFrom(
        [&](char* buffer, std::size_t size) {
            const std::size_t n = std::min(size, bytes.size() - served);
            bytes.copy(buffer, n, served);
            served += n;
            return n;
        },
        kKept,
        [&](Text line) {
            taken.push_back(std::move(line));
            return taken.size() < 3;
        });
    EXPECT_EQ(taken, numbered(3, 8));
    EXPECT_EQ(served, kLineBufferSize);
}

// The first lines of a file; an empty last line counts.
TEST(LineReaderFileTest, ReadsTheFirstLinesOfAFile) {
    testing::TemporaryFolder folder;
    const std::string path = folder.path("WARM.clr");
    testing::writeBytes(path, numberedLines(2000, 30, "\r\n"));
    EXPECT_EQ(readFirstLines(path, 5000, kKept), numbered(2000, 30));
    EXPECT_EQ(readFirstLines(path, 2000, kKept), numbered(2000, 30));
    EXPECT_EQ(readFirstLines(path, 3, kKept), numbered(3, 30));
    testing::writeBytes(path, "#87CEEB\r\n\r\n\r\n");
    EXPECT_EQ(readFirstLines(path, 3, kKept), (Lines { "#87CEEB", "", "" }));
}

// Only a regular file is read, and nothing else can make the reading wait: a pipe with no
// writer, a device behind a link, a folder and a missing file all fail at once, and the message
// holds the name as the file system has it.
TEST(LineReaderFileTest, NamesTheFileThatCannotBeOpened) {
    testing::TemporaryFolder folder;
    const std::string missing = folder.path("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.clr");
    const std::string pipe = folder.path("pipe.clr");
    const std::string device = folder.path("zero.clr");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", device);
    for (const std::string& path : { missing, folder.root().string(), pipe, device }) {
        try {
            readFirstLines(path, 10, kKept);
            ADD_FAILURE() << path;
        } catch (const ProgramError& error) {
            EXPECT_EQ(error.kind(), ErrorKind::cannotOpenFile);
            EXPECT_EQ(error.message(), "Cannot open file " + path);
            EXPECT_EQ(error.text(), "Cannot open file ");
            EXPECT_EQ(error.fileName(), path);
        }
    }
}

} // namespace
} // namespace huemill
