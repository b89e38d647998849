// A text's digest is what records written by any earlier save hold: it stays the same value,
// whether the text is digested at once or read from a file in blocks.
#include "store/content_digest.h"
#include "tests/support/temporary_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <unistd.h>

namespace huemill {
namespace {

TEST(ContentDigestTest, KeepsTheValuesEarlierRecordsHold) {
    const struct {
        std::string_view text;
        std::uint64_t hash;
    } known[] = {
        { "", 0xcbf29ce484222325u },
        { "a", 0xaf63dc49fd1f0ee8u },
        { "Sky\r\n", 0xe8891f542254da19u },
        { "Sky\r\nBrick\r\n", 0x31b041e0d0d4ad44u },
        { "#87CEEB\r\n\r\n", 0x63f5190b91f571d2u },
        { "0123456789abcdefX", 0xace820949f512d1bu },
    };
    for (const auto& [text, hash] : known) {
        EXPECT_EQ(digestOf(text), (ContentDigest { text.size(), hash })) << text;
    }
}

TEST(ContentDigestTest, AFileReadInBlocksHasItsTextsDigest) {
    std::mt19937 random(7);
    std::string text(300 * 1024 + 5, '\0');
    for (char& byte : text)
        byte = static_cast<char>(random());
    testing::TemporaryFolder folder;
    const std::string path = folder.path("WARM.clr");
    testing::writeBytes(path, text);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(digestOfFile(fd, text.size()), digestOf(text));
    EXPECT_EQ(digestOfFile(fd, text.size() - 1), std::nullopt);
    ::close(fd);
}

} // namespace
} // namespace huemill
