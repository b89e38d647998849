// The code page texts are held in: one of the Windows ANSI code pages, one byte a character,
// chosen by the user's language as the environment gives it (LC_ALL, else LC_CTYPE, else LANG),
// read from the variables themselves so that it does not matter whether that locale is
// installed. Every byte has a character and converts back to itself. A character the code page
// lacks is held as the letter and marks it is made of where the code page has those (as iconv
// converts), as its look-alike where a keyboard gives it (look_alike_letters.h), and has no
// bytes otherwise. A combining mark's byte belongs to the letter before it: a limit keeps the
// two together or leaves both out. Converting to and from Qt's strings is the Qt binding's
// (qt/text/qt_text.h).
#pragma once

#include "code_page_tables.h"
#include "text.h"

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace huemill {

class CodePage {
public:
    explicit CodePage(const CodePageTable& table);

    int number() const { return m_table->number; }

    char16_t character(unsigned char byte) const {
        return byte < 0x80 ? char16_t { byte } : m_table->upperHalf[byte - 0x80];
    }
    // The byte that holds a character, or nothing when the code page has none.
    std::optional<char> byteOf(char16_t character) const;
    // Appends the bytes that hold a character: its byte, its look-alike's, or the letter and
    // marks the code page holds it as. False, with nothing appended, when the code page has none.
    bool appendBytesOf(char16_t character, Text& bytes) const;
    // Whether a byte is a combining mark, which shows on the letter before it.
    bool isMark(char byte) const { return m_marks.test(static_cast<unsigned char>(byte)); }

    // The characters a text shows: one for each byte, except that a letter and marks held for
    // a precomposed letter show as that letter.
    std::u16string characters(std::string_view bytes) const;
    // How many bytes from at show as one character: 1, or the length of a letter with marks.
    std::size_t shownLength(std::string_view bytes, std::size_t at) const;
    // How many bytes of a text a limit of maxLength keeps: at most maxLength, and never a letter
    // without the combining marks that follow it.
    std::size_t keptLength(std::string_view bytes, std::size_t maxLength) const;

private:
    const CodePageSequence* sequenceAt(std::string_view bytes) const;
    std::optional<char> lookAlikeByteOf(char16_t character) const;

    const CodePageTable* m_table;
    std::bitset<256> m_marks;
    // The bytes that follow the first byte in a letter with marks that shows composed.
    std::bitset<256> m_markBytes;
};

// One of 874 and 1250 to 1258.
std::optional<CodePage> findCodePage(int number);

// The code page of a locale name such as "pl_PL.UTF-8", "sr_RS@latin" or "uz_UZ.UTF-8@cyrillic":
// the language is the part before "_", "." or "@", with its "@" modifier where that changes the
// alphabet. Windows-1252 for C and POSIX, for a language the table does not name, and for one
// whose letters no one-byte code page holds.
CodePage codePageOfLocale(std::string_view locale);

// The locale name that governs characters, as the C library picks it from the three variables
// (null or empty: unset); empty when none is set.
std::string_view characterLocale(const char* lcAll, const char* lcCtype, const char* lang);

// The code page of the user's language as the environment gives it now. The program reads it
// once, at start, and hands it to the application it makes.
CodePage codePageOfEnvironment();

} // namespace huemill
