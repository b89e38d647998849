#include "toolkit/code_page.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
        LocaleCase { "Tajik", "tg_TJ.UTF-8", 1251 }, LocaleCase { "Uyghur", "ug_CN", 1256 },
        LocaleCase { "Turkmen", "tk_TM.UTF-8", 1250 }, LocaleCase { "Uzbek", "uz_UZ.UTF-8", 1254 },
        LocaleCase { "UzbekCyrillic", "uz_UZ.UTF-8@cyrillic", 1251 },
        LocaleCase { "UzbekCyrillicNoCodeSet", "uz_UZ@cyrillic", 1251 },
        LocaleCase { "AzerbaijaniInIran", "az_IR", 1256 },
        LocaleCase { "MaoriMacrons", "mi_NZ.UTF-8", 1257 },
        LocaleCase { "HindiNoPageHoldsIt", "hi_IN", 1252 },
        LocaleCase { "EuroModifierChangesNothing", "de_AT@euro", 1252 },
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

TEST(CodePageTest, HoldsALetterItLacksAsTheLetterAndMarksIconvGives) {
    struct Case {
        int codePage;
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        { 1258, u"Hồng", "H\xF4\xCCng" },
        { 1258, u"Đỏ", "\xD0o\xD2" },
        { 1258, u"Bạc",
            "Ba\xF2"
            "c" },
        // Its own byte where the code page has the letter.
        { 1258, u"Màu", "M\xE0u" },
        // Shin with dagesh and shin dot, in Hebrew's points.
        { 1255, u"\uFB2C", "\xF9\xCC\xD1" },
    };
    for (const Case& test : cases) {
        const CodePage page = *findCodePage(test.codePage);
        Text bytes;
        for (const char16_t c : test.text)
            ASSERT_TRUE(page.appendBytesOf(c, bytes)) << test.bytes;
        EXPECT_EQ(bytes, test.bytes);
    }
    Text untouched = "x";
    EXPECT_FALSE(findCodePage(1258)->appendBytesOf(u'\u0131', untouched));
    EXPECT_FALSE(findCodePage(1252)->appendBytesOf(u'\u1ED3', untouched));
    EXPECT_EQ(untouched, "x");
}

TEST(CodePageTest, ShowsALetterWithMarksComposedWhereItIsTheirComposition) {
    const CodePage vietnamese = *findCodePage(1258);
    EXPECT_EQ(vietnamese.characters("H\xF4\xCCng"), u"Hồng");
    EXPECT_EQ(vietnamese.characters("\xD0o\xD2 Ba\xF2"
                                    "c"),
        u"Đỏ Bạc");
    // A letter the code page has, with a mark after it, shows as the two: that way every byte
    // goes back as it came.
    EXPECT_EQ(vietnamese.characters("A\xCC"), u"A\u0300");
    EXPECT_EQ(vietnamese.characters("\xCC"), u"\u0300");
    EXPECT_EQ(vietnamese.shownLength("H\xF4\xCC", 1), 2U);
    EXPECT_EQ(vietnamese.shownLength("H\xF4\xCC", 0), 1U);
    // A limit keeps a letter with its marks or leaves the letter out.
    EXPECT_EQ(vietnamese.keptLength("H\xF4\xCCng", 2), 1U);
    EXPECT_EQ(vietnamese.keptLength("H\xF4\xCCng", 3), 3U);
    EXPECT_EQ(vietnamese.keptLength("H\xF4\xCCng", 9), 5U);
    EXPECT_EQ(vietnamese.keptLength("A\xCC", 1), 0U);
    // Hebrew presentation forms are no composition: letter and points stay.
    EXPECT_EQ(findCodePage(1255)->characters("\xF9\xCC\xD1"), u"\u05E9\u05BC\u05C1");
}

// A letter with its marks at every place near a control's limit: kept whole where it fits, left
// out with its marks where it does not, in every code page that has marks.
TEST(CodePageTest, ALimitNeverPartsALetterFromItsMarks) {
    struct Case {
        const char* name;
        int codePage;
        std::string letter;
    };
    const Case cases[] = {
        { "shin, shin dot, qamats", 1255, "\xF9\xD1\xC8" },
        { "beh, fatha", 1256, "\xC8\xF3" },
        { "ko kai, mai ek", 874, "\xA1\xE8" },
        { "decomposed i, acute", 1258, "i\xEC" },
        { "o circumflex, grave", 1258, "\xF4\xCC" },
    };
    for (const Case& test : cases) {
        const CodePage page = *findCodePage(test.codePage);
        for (std::size_t start = kMaxTextLength - 3; start <= kMaxTextLength; ++start) {
            SCOPED_TRACE(::testing::Message() << test.name << " from byte " << start);
            const std::string text = std::string(start, 'a') + test.letter + "b";
            const std::size_t kept = page.keptLength(text, kMaxTextLength);
            if (start + test.letter.size() <= kMaxTextLength)
                EXPECT_EQ(kept, std::min(text.size(), kMaxTextLength));
            else
                EXPECT_EQ(kept, start);
        }
    }
    // Marks with no letter before them go whole too.
    EXPECT_EQ(findCodePage(1255)->keptLength("\xD1\xC8\xC8", 2), 0U);
}

// The characters beyond ASCII of the texts under the keywords in one part of a locale of the C
// library, following its copy of another locale's part when it has none of its own.
std::set<char32_t> localeCharacters(
    const std::string& locale, const std::string& part, const std::set<std::string>& keywords) {
    std::ifstream file("/usr/share/i18n/locales/" + locale);
    std::string line;
    bool inPart = false;
    bool inTexts = false;
    std::string copied;
    std::string texts;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == part)
            inPart = true;
        else if (first == "END" && inPart)
            break;
        else if (inPart && first == "copy")
            copied = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
        if (inPart && keywords.contains(first))
            inTexts = true;
        else if (inTexts && !first.empty() && first[0] != '"')
            inTexts = false;
        if (inTexts)
            texts += line;
    }
    if (texts.empty() && !copied.empty())
        return localeCharacters(copied, part, keywords);
    std::set<char32_t> characters;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const auto byte = static_cast<unsigned char>(texts[at]);
        char32_t character = byte;
        if (texts.compare(at, 2, "<U") == 0) {
            const std::size_t end = texts.find('>', at);
            character = static_cast<char32_t>(
                std::stoul(texts.substr(at + 2, end - at - 2), nullptr, 16));
            at = end;
        } else if (byte >= 0xC0) {
            const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            character = byte & (0x7F >> length);
            for (int i = 1; i < length; ++i)
                character = character << 6 | (static_cast<unsigned char>(texts[at + i]) & 0x3F);
            at += length - 1;
        }
        // Punctuation, spaces and joiners are no letters of the language.
        if (character > 0x7F && !(character >= 0x2000 && character <= 0x206F))
            characters.insert(character);
    }
    return characters;
}

// A sample of a language's letters: its day and month names and its own name, as its locale
// spells them.
std::set<char32_t> sampleLetters(const std::string& locale) {
    std::set<char32_t> letters = localeCharacters(locale, "LC_TIME", { "day", "mon" });
    letters.merge(localeCharacters(locale, "LC_ADDRESS", { "lang_name" }));
    return letters;
}

int heldBy(const CodePage& page, const std::set<char32_t>& characters) {
    int held = 0;
    Text bytes;
    for (const char32_t character : characters)
        held += character <= 0xFFFF && page.appendBytesOf(static_cast<char16_t>(character), bytes);
    return held;
}

// Every locale the C library ships: the code page of its language holds at least half of as
// many letters of its sample as the code page holding most of them. A language
// missing from the table, or put in the wrong alphabet, falls below that.
TEST(CodePageOfLocaleTest, HoldsTheLettersOfEveryLanguageTheCLibraryKnows) {
    // Windows gives Lower Sorbian, Igbo and Northern Sami 1252, which lacks most of the letters
    // that 1250 or 1258 hold of theirs; the table keeps what Windows gives.
    const std::set<std::string> windowsLacks = { "dsb_DE", "ig_NG", "se_NO" };
    std::ifstream supported("/usr/share/i18n/SUPPORTED");
    ASSERT_TRUE(supported) << "the list of the C library's locales is missing: install locales";
    std::vector<int> pages;
    for (const CodePageTable& table : kCodePageTables)
        pages.push_back(table.number);
    int locales = 0;
    std::string line;
    while (std::getline(supported, line)) {
        const std::string locale = line.substr(0, line.find(' '));
        // The locale's file: its name without the code set.
        std::string file = locale.substr(0, locale.find('.'));
        if (const auto at = locale.find('@');
            at != std::string::npos && file.find('@') == std::string::npos)
            file += locale.substr(at);
        const std::set<char32_t> letters = sampleLetters(file);
        int most = 0;
        for (const int number : pages)
            most = std::max(most, heldBy(*findCodePage(number), letters));
        const CodePage page = codePageOfLocale(locale);
        const int held = heldBy(page, letters);
        if (windowsLacks.contains(file))
            EXPECT_LT(held * 2, most) << locale << " is no longer an exception";
        else
            EXPECT_GE(held * 2, most) << locale << " in " << page.number() << " holds " << held
                                      << " of its letters, another code page " << most;
        ++locales;
    }
    EXPECT_GT(locales, 400);
}

} // namespace
} // namespace huemill
