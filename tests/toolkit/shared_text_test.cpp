// Shared texts: every byte kept (NUL and Windows-1252 letters included), copies that share the
// bytes of a long text, short texts that need no bytes elsewhere, and cutting to a length.
#include "toolkit/shared_text.h"

#include <gtest/gtest.h>

namespace huemill {
namespace {

struct TextCase {
    const char* label;
    Text bytes;
    bool keptInHandle;
};

void PrintTo(const TextCase& test, std::ostream* out) {
    *out << test.label;
}

class SharedTextTest : public ::testing::TestWithParam<TextCase> { };

TEST_P(SharedTextTest, KeepsEveryByteAndSharesThemWhenCopied) {
    const TextCase& param = GetParam();
    const SharedText text(param.bytes);
    EXPECT_EQ(text.view(), param.bytes);
    EXPECT_EQ(text.empty(), param.bytes.empty());

    SharedText copy = text;
    EXPECT_EQ(copy, text);
    // A long text's bytes are one block that both hold; a short one lives in each handle.
    const bool sameBytes = copy.view().data() == text.view().data();
    EXPECT_EQ(sameBytes, !param.keptInHandle);

    // A holder that lets go leaves the others their text.
    copy = SharedText("other");
    EXPECT_EQ(text.view(), param.bytes);
    SharedText moved = std::move(copy);
    EXPECT_EQ(moved, "other");
}

INSTANTIATE_TEST_SUITE_P(Texts, SharedTextTest,
    ::testing::Values(TextCase { "empty", "", true }, TextCase { "one_byte", "a", true },
        TextCase { "colour_text", "#FF00CC", true }, TextCase { "eight_bytes", "#FF00CCx", false },
        TextCase { "nul_and_letters", Text("Caf\xE9\0\xFF \x80", 8), false },
        TextCase { "longest_name", Text(255, 'n'), false }),
    [](const auto& row) { return std::string(row.param.label); });

TEST(SharedTextLimitTest, CutsOnlyWhatIsTooLong) {
    const SharedText name(Text(300, 'n'));
    EXPECT_EQ(name.limited(255).view(), Text(255, 'n'));
    const SharedText fits(Text(255, 'f'));
    EXPECT_EQ(fits.limited(255).view().data(), fits.view().data());
}

} // namespace
} // namespace huemill
