// The code page texts are held in: one of the Windows ANSI code pages, one byte a character,
// chosen by the user's language as the environment gives it (LC_ALL, else LC_CTYPE, else LANG),
// read from the variables themselves so that it does not matter whether that locale is
// installed. Every byte has a character and converts back to itself; a character the code page
// lacks has no byte. Converting to and from Qt's strings is the Qt binding's (qt/qt_text.h).
#pragma once

#include "code_page_tables.h"

#include <optional>
#include <string_view>

namespace huemill {

class CodePage {
public:
    explicit CodePage(const CodePageTable& table)
        : m_table(&table) { }

    int number() const { return m_table->number; }

    char16_t character(unsigned char byte) const {
        return byte < 0x80 ? char16_t { byte } : m_table->upperHalf[byte - 0x80];
    }
    // The byte that holds a character, or nothing when the code page has none.
    std::optional<char> byteOf(char16_t character) const;

private:
    const CodePageTable* m_table;
};

// One of 874 and 1250 to 1258.
std::optional<CodePage> findCodePage(int number);

// The code page of a locale name such as "pl_PL.UTF-8" or "sr_RS@latin": the language is the
// part before "_", "." or "@"; Windows-1252 for every language the table does not name.
CodePage codePageOfLocale(std::string_view locale);

// The locale name that governs characters, as the C library picks it from the three variables
// (null or empty: unset); empty when none is set.
std::string_view characterLocale(const char* lcAll, const char* lcCtype, const char* lang);

// The code page of the user's language, read from the environment at first use and kept for
// the rest of the run.
const CodePage& userCodePage();

} // namespace huemill
