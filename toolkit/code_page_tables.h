// The characters of the bytes 0x80 to 0xFF of each code page the program holds texts in, and
// the characters a code page holds only as a letter and marks (code_page_tables.cpp, written by
// scripts/generate-code-pages). Below 0x80 every one of them is ASCII. code_page.h is the
// interface to use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace huemill {

// A character the code page lacks, held as the bytes of a letter and its marks, as iconv
// converts it. Shown: those bytes show as the character again, being its canonical composition
// (not so for Hebrew presentation forms, which stay letter and points on screen).
struct CodePageSequence {
    char16_t character;
    std::array<unsigned char, 3> bytes;
    std::uint8_t length;
    bool shown;
};

struct CodePageTable {
    int number;
    std::array<char16_t, 128> upperHalf;
    // In the order of their bytes.
    std::span<const CodePageSequence> sequences;
    // The bytes whose characters are combining marks, in their order: each belongs to the
    // letter before it.
    std::span<const unsigned char> marks;
};

inline constexpr std::size_t kCodePageCount = 10;

extern const std::array<CodePageTable, kCodePageCount> kCodePageTables;

} // namespace huemill
