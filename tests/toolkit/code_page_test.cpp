#include "toolkit/code_page.h"

#include <gtest/gtest.h>
#include <string>

namespace huemill {
namespace {

struct LocaleCase {
    const char* name;
    const char* locale;
    int codePage;
};

void PrintTo(const LocaleCase& test, std::ostream* out) {
    *out << test.name;
}

class CodePageOfLocaleTest : public ::testing::TestWithParam<LocaleCase> { };

TEST_P(CodePageOfLocaleTest, FollowsTheLanguage) {
    EXPECT_EQ(codePageOfLocale(GetParam().locale).number(), GetParam().codePage);
}

INSTANTIATE_TEST_SUITE_P(Locales, CodePageOfLocaleTest,
    ::testing::Values(LocaleCase { "Polish", "pl_PL.UTF-8", 1250 },
        LocaleCase { "Czech", "cs_CZ.UTF-8", 1250 }, LocaleCase { "Albanian", "sq_AL", 1250 },
        LocaleCase { "SerbianLatin", "sr_RS@latin", 1250 },
        LocaleCase { "SerbianLatinWithCodeSet", "sr_RS.UTF-8@latin", 1250 },
        LocaleCase { "SerbianCyrillic", "sr_RS.UTF-8", 1251 },
        LocaleCase { "SerbianAlone", "sr", 1251 }, LocaleCase { "Russian", "ru_RU.UTF-8", 1251 },
        LocaleCase { "Mongolian", "mn_MN", 1251 }, LocaleCase { "Greek", "el_GR.UTF-8", 1253 },
        LocaleCase { "Turkish", "tr_TR.UTF-8", 1254 }, LocaleCase { "Azerbaijani", "az", 1254 },
        LocaleCase { "Hebrew", "he_IL.UTF-8", 1255 }, LocaleCase { "Yiddish", "yi_US", 1255 },
        LocaleCase { "Persian", "fa_IR", 1256 }, LocaleCase { "Latvian", "lv_LV.UTF-8", 1257 },
        LocaleCase { "Vietnamese", "vi_VN", 1258 }, LocaleCase { "Thai", "th_TH.UTF-8", 874 },
        LocaleCase { "German", "de_DE.UTF-8", 1252 },
        LocaleCase { "GermanWithModifier", "de_DE@euro", 1252 },
        LocaleCase { "Japanese", "ja_JP.UTF-8", 1252 }, LocaleCase { "Chinese", "zh_CN", 1252 },
        LocaleCase { "Korean", "ko_KR.EUC-KR", 1252 }, LocaleCase { "C", "C", 1252 },
        LocaleCase { "CUtf8", "C.UTF-8", 1252 }, LocaleCase { "Posix", "POSIX", 1252 },
        LocaleCase { "Unset", "", 1252 }, LocaleCase { "Unknown", "xx_YY", 1252 },
        // The language is the whole part before the separators, not its first letters.
        LocaleCase { "LongerLanguageName", "trk_TR", 1252 }),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CharacterLocaleTest, TakesTheFirstVariableSetAsTheCLibraryDoes) {
    EXPECT_EQ(characterLocale("tr_TR", "pl_PL", "ru_RU"), "tr_TR");
    EXPECT_EQ(characterLocale(nullptr, "pl_PL", "ru_RU"), "pl_PL");
    EXPECT_EQ(characterLocale("", "", "ru_RU"), "ru_RU");
    EXPECT_EQ(characterLocale(nullptr, nullptr, nullptr), "");
    EXPECT_EQ(characterLocale("", "", ""), "");
}

struct CharacterCase {
    int codePage;
    unsigned char byte;
    char16_t character;
};

// Letters of each alphabet as the code pages' published charts place them; for 1255 and 1258
// a combining mark is the one character of its byte.
constexpr CharacterCase kCharacters[] = {
    { 1250, 0x8A, u'\u0160' },
    { 1250, 0xB3, u'\u0142' },
    { 1250, 0xAF, u'\u017B' },
    { 1251, 0xC0, u'\u0410' },
    { 1251, 0xFF, u'\u044F' },
    { 1251, 0xA8, u'\u0401' },
    { 1252, 0x80, u'\u20AC' },
    { 1252, 0x9F, u'\u0178' },
    { 1252, 0xE9, u'\u00E9' },
    { 1253, 0xC1, u'\u0391' },
    { 1253, 0xF0, u'\u03C0' },
    { 1254, 0xFD, u'\u0131' },
    { 1254, 0xD0, u'\u011E' },
    { 1255, 0xE0, u'\u05D0' },
    { 1255, 0xC4, u'\u05B4' },
    { 1256, 0xC7, u'\u0627' },
    { 1256, 0x81, u'\u067E' },
    { 1257, 0xC0, u'\u0104' },
    { 1258, 0xC3, u'\u0102' },
    { 1258, 0xD2, u'\u0309' },
    { 1258, 0xDE, u'\u0303' },
    { 874, 0xA1, u'\u0E01' },
    { 874, 0x80, u'\u20AC' },
    // Bytes a code page leaves undefined: below 0xA0 the control of their own number, from 0xA0
    // a private-use character, since their own number there is a letter of other languages.
    { 1252, 0x81, u'\u0081' },
    { 1253, 0xAA, u'\uF7AA' },
    { 1255, 0xCA, u'\uF7CA' },
    { 1257, 0xA1, u'\uF7A1' },
    { 874, 0xDB, u'\uF7DB' },
    { 874, 0xFF, u'\uF7FF' },
};

TEST(CodePageTest, ConvertsBytesAsTheCodePageDefinesThem) {
    for (const CharacterCase& test : kCharacters) {
        SCOPED_TRACE(::testing::Message() << test.codePage << " byte " << int { test.byte });
        const auto page = findCodePage(test.codePage);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->character(test.byte), test.character);
        EXPECT_EQ(page->byteOf(test.character), static_cast<char>(test.byte));
    }
}

TEST(CodePageTest, EveryByteConvertsBackToItself) {
    for (const int number : { 874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258 }) {
        const auto page = findCodePage(number);
        ASSERT_TRUE(page) << number;
        for (int byte = 0; byte < 256; ++byte) {
            const auto back = page->byteOf(page->character(static_cast<unsigned char>(byte)));
            ASSERT_EQ(back, static_cast<char>(byte)) << number << " byte " << byte;
        }
    }
    EXPECT_FALSE(findCodePage(1259));
}

TEST(CodePageTest, HasNoByteForACharacterItLacks) {
    // Dotless i, L with stroke, Cyrillic Zhe, e acute, a precomposed e with circumflex and dot
    // below (no normalisation), the replacement character, half of a character beyond the BMP,
    // and letters whose numbers are bytes the code page leaves undefined: u umlaut in Hebrew,
    // feminine ordinal in Greek, y umlaut in Thai.
    const std::pair<int, char16_t> lacking[] = { { 1252, u'\u0131' }, { 1250, u'\u0131' },
        { 1251, u'\u0141' }, { 1253, u'\u0416' }, { 874, u'\u00E9' }, { 1258, u'\u1EC7' },
        { 1252, u'\uFFFD' }, { 1252, char16_t { 0xD83D } }, { 1255, u'\u00FC' },
        { 1253, u'\u00AA' }, { 874, u'\u00FF' } };
    for (const auto& [number, character] : lacking)
        EXPECT_FALSE(findCodePage(number)->byteOf(character)) << number << " " << int { character };
}

} // namespace
} // namespace huemill
