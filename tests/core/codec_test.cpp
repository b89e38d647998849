/*
 * Checks the conversions between typed text, channel numbers and packed colours: reading signed
 * decimal or $-prefixed hexadecimal integers, packing channels with red in the lowest byte, and
 * cutting a hex text into pieces that are read back as numbers. A failed reading must throw
 * ProgramError with the offending text quoted.
 */
#include "core/codec.h"

#include <gtest/gtest.h>
#include <optional>

namespace huemill {
namespace {

struct IntegerCase {
    const char* name;
    Text text;
    std::optional<std::int32_t> value; // none: the reading fails
};

void PrintTo(const IntegerCase& test, std::ostream* out) {
    *out << test.name;
}

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> { };

TEST_P(ParseIntegerTest, ReadsOrFailsWithTheTextQuoted) {
    const IntegerCase& c = GetParam();
    if (c.value) {
        EXPECT_EQ(parseInteger(c.text), *c.value);
        return;
    }
    try {
        parseInteger(c.text);
        FAIL() << "no error for '" << c.text << "'";
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.message(), "'" + c.text + "' is not a valid integer value");
    }
}

// Decimal input must fit the signed range, while hexadecimal fills all 32 bits, so $FFFFFFFF is
// -1. The limit 0x10000000 is 268435456: 2147483647 gets its tenth digit because 214748364 is
// still below it, but 2684354560 has a 0 left over and fails, as does $100000000 at its ninth
// digit. Leading zeros leave the value at 0 and so use up none of the limit.
INSTANTIATE_TEST_SUITE_P(Codec, ParseIntegerTest,
    ::testing::Values(IntegerCase { "LeadingSpaces", "  42", 42 },
        IntegerCase { "TrailingSpace", "42 ", std::nullopt },
        IntegerCase { "Empty", "", std::nullopt },
        IntegerCase { "OnlySpaces", "   ", std::nullopt },
        IntegerCase { "LoneMinus", "-", std::nullopt },
        IntegerCase { "LonePlus", "+", std::nullopt }, IntegerCase { "Letter", "4a", std::nullopt },
        IntegerCase { "SecondSign", "+-7", std::nullopt },
        IntegerCase { "SpaceAfterSign", "- 7", std::nullopt }, IntegerCase { "Plus", "+7", 7 },
        IntegerCase { "LeadingZeros", "0255", 255 }, IntegerCase { "HexLower", "$ff", 255 },
        IntegerCase { "HexNegative", "-$10", -16 }, IntegerCase { "LoneDollar", "$", std::nullopt },
        IntegerCase { "DollarAfterDigits", "1$", std::nullopt },
        IntegerCase { "HexAllBits", "$FFFFFFFF", -1 },
        IntegerCase { "HexNineDigitsLeadingZero", "$0FFFFFFFF", -1 },
        IntegerCase { "HexNineSignificant", "$100000000", std::nullopt },
        IntegerCase { "HexBadDigit", "$1G", std::nullopt },
        IntegerCase { "DecimalMax", "2147483647", 2147483647 },
        IntegerCase { "DecimalOverMax", "2147483648", std::nullopt },
        IntegerCase { "DecimalMin", "-2147483648", INT32_MIN },
        IntegerCase { "DecimalUnderMin", "-2147483649", std::nullopt },
        // The reading stops taking digits once the value reaches 0x10000000.
        IntegerCase { "TenDigitsAfterLimit", "0268435456", 268435456 },
        IntegerCase { "DigitAfterLimit", "2684354560", std::nullopt },
        IntegerCase { "ManyLeadingZeros", "000000000000042", 42 }),
    [](const auto& row) { return row.param.name; });

// 300 is 0x12C and keeps 0x2C, or 44; -1 keeps 0xFF. Nothing is clamped or carried into the next
// channel.
TEST(Codec, ChannelKeepsTheLowEightBits) {
    EXPECT_EQ(channelOf(300), 44);
    EXPECT_EQ(channelOf(256), 0);
    EXPECT_EQ(channelOf(-1), 255);
    EXPECT_EQ(composeColor(300, -1, 0), 0x0000FF2Cu);
    EXPECT_EQ(buildHexStr(composeColor(300, -1, 0)), "#2CFF00");
}

TEST(Codec, HexadecimalTextPutsRedFirst) {
    EXPECT_EQ(buildHexStr(0), "#000000");
    EXPECT_EQ(buildHexStr(0x00FFFFFF), "#FFFFFF");
    EXPECT_EQ(buildHexStr(0x00804000), "#004080");
    EXPECT_EQ(buildHexStr(0x00000AC8), "#C80A00");
}

TEST(Codec, SplitsPiecesAndReadsThemAsHexadecimal) {
    const HexPieces white = splitHexText("#FFFFFF");
    EXPECT_EQ(hexToInt(white.red), 255);
    EXPECT_EQ(hexToInt(white.green), 255);
    EXPECT_EQ(hexToInt(white.blue), 255);

    // Each piece takes up to two of the characters left, so a short text gives short or empty
    // pieces and no error yet.
    const HexPieces shortText = splitHexText("#C8F");
    EXPECT_EQ(shortText.red, "C8");
    EXPECT_EQ(shortText.green, "F");
    EXPECT_EQ(shortText.blue, "");

    // The first character is skipped whatever it is, and text after the six digits is ignored.
    const HexPieces lower = splitHexText("xc80a00 and more");
    EXPECT_EQ(hexToInt(lower.red), 0xC8);
    EXPECT_EQ(hexToInt(lower.green), 0x0A);
    EXPECT_EQ(hexToInt(lower.blue), 0);
}

// hexToInt reads a piece with $ put before it, so the error quotes a $ that was not in the text.
TEST(Codec, EmptyPieceQuotesTheLoneDollar) {
    const HexPieces pieces = splitHexText("#12");
    EXPECT_EQ(pieces.blue, "");
    try {
        hexToInt(pieces.blue);
        FAIL();
    } catch (const ProgramError& error) {
        EXPECT_EQ(error.message(), "'$' is not a valid integer value");
    }
}

// Unlike channelOf, this masks nothing: -5 stays -5.
TEST(Codec, ChannelText) {
    EXPECT_EQ(channelText(0), "0");
    EXPECT_EQ(channelText(44), "44");
    EXPECT_EQ(channelText(-5), "-5");
}

} // namespace
} // namespace huemill
