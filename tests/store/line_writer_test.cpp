/*
 * Checks the exact bytes a list's texts become in a file. The helper sends linesText's result
 * through writeBytes to a descriptor and reads the file back, so formatting and writing are tested
 * together, from no texts up to 32767. The last test swaps the file for a device that refuses
 * writes.
 */
#include "store/line_writer.h"
#include "tests/support/temporary_folder.h"
#include "toolkit/program_error.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace huemill {
namespace {

// The lines as a file holds them once written.
std::string written(const std::vector<SharedText>& texts) {
    testing::TemporaryFolder folder;
    const std::string path = folder.path("out");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    EXPECT_GE(fd, 0);
    writeBytes(fd, linesText(texts));
    ::close(fd);
    return testing::readBytes(path);
}

TEST(LineWriterTest, WritesEachTextThenCrLf) {
    EXPECT_EQ(written({}), "");
    EXPECT_EQ(written({ "" }), "\r\n");
    EXPECT_EQ(written({ "Sky", "", "Caf\xE9\tx" }), "Sky\r\n\r\nCaf\xE9\tx\r\n");
}

TEST(LineWriterTest, WritesEveryByteOfAFullList) {
    std::vector<SharedText> texts;
    std::string expected;
    for (int i = 0; i < 32767; ++i) {
        std::string text = std::to_string(i);
        // The resize cuts as well as pads: 257 leaves one character, "2", while 300 gives "300"
        // and 41 times 'o', 44 in all.
        text.resize(static_cast<std::size_t>(i % 256), static_cast<char>('a' + i % 26));
        // Must come before the move, which gives the text away.
        expected += text + "\r\n";
        texts.push_back(std::move(text));
    }
    EXPECT_EQ(written(texts), expected);
}

TEST(LineWriterTest, ReportsAFullDisk) {
    // On Linux this device opens normally, but writes to it fail with ENOSPC.
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0)
        GTEST_SKIP() << "/dev/full is not available";
    try {
        writeBytes(fd, linesText({ "Sky" }));
        FAIL();
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::streamWriteError);
        EXPECT_EQ(error.message(), "Stream write error");
    }
    ::close(fd);
}

} // namespace
} // namespace huemill
