#include "code_page.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace huemill {
namespace {

struct LanguageCodePage {
    std::string_view language;
    int codePage;
};

// The ANSI code page Windows gives each language; Serbian is Cyrillic unless "@latin" says so.
constexpr std::array kLanguageCodePages = {
    LanguageCodePage { "cs", 1250 },
    LanguageCodePage { "hu", 1250 },
    LanguageCodePage { "pl", 1250 },
    LanguageCodePage { "ro", 1250 },
    LanguageCodePage { "sk", 1250 },
    LanguageCodePage { "sl", 1250 },
    LanguageCodePage { "hr", 1250 },
    LanguageCodePage { "bs", 1250 },
    LanguageCodePage { "sq", 1250 },
    LanguageCodePage { "ru", 1251 },
    LanguageCodePage { "uk", 1251 },
    LanguageCodePage { "be", 1251 },
    LanguageCodePage { "bg", 1251 },
    LanguageCodePage { "mk", 1251 },
    LanguageCodePage { "sr", 1251 },
    LanguageCodePage { "kk", 1251 },
    LanguageCodePage { "ky", 1251 },
    LanguageCodePage { "tt", 1251 },
    LanguageCodePage { "mn", 1251 },
    LanguageCodePage { "el", 1253 },
    LanguageCodePage { "tr", 1254 },
    LanguageCodePage { "az", 1254 },
    LanguageCodePage { "he", 1255 },
    LanguageCodePage { "yi", 1255 },
    LanguageCodePage { "ar", 1256 },
    LanguageCodePage { "fa", 1256 },
    LanguageCodePage { "ur", 1256 },
    LanguageCodePage { "et", 1257 },
    LanguageCodePage { "lv", 1257 },
    LanguageCodePage { "lt", 1257 },
    LanguageCodePage { "vi", 1258 },
    LanguageCodePage { "th", 874 },
};

constexpr int kDefaultCodePage = 1252;

int codePageNumberOfLocale(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const auto at = locale.find('@');
    if (language == "sr" && at != std::string_view::npos && locale.substr(at + 1) == "latin")
        return 1250;
    for (const LanguageCodePage& entry : kLanguageCodePages) {
        if (entry.language == language)
            return entry.codePage;
    }
    return kDefaultCodePage;
}

} // namespace

std::optional<char> CodePage::byteOf(char16_t character) const {
    if (character < 0x80)
        return static_cast<char>(character);
    const auto& upper = m_table->upperHalf;
    const auto found = std::find(upper.begin(), upper.end(), character);
    if (found == upper.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (found - upper.begin()));
}

std::optional<CodePage> findCodePage(int number) {
    for (const CodePageTable& table : kCodePageTables) {
        if (table.number == number)
            return CodePage(table);
    }
    return std::nullopt;
}

CodePage codePageOfLocale(std::string_view locale) {
    return *findCodePage(codePageNumberOfLocale(locale));
}

std::string_view characterLocale(const char* lcAll, const char* lcCtype, const char* lang) {
    for (const char* value : { lcAll, lcCtype, lang }) {
        if (value && *value)
            return value;
    }
    return {};
}

const CodePage& userCodePage() {
    static const CodePage page = codePageOfLocale(
        characterLocale(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG")));
    return page;
}

} // namespace huemill
