// The characters of the bytes 0x80 to 0xFF of each code page the program holds texts in
// (code_page_tables.cpp, written by scripts/generate-code-pages). Below 0x80 every one of them
// is ASCII. code_page.h is the interface to use.
#pragma once

#include <array>
#include <cstddef>

namespace huemill {

struct CodePageTable {
    int number;
    std::array<char16_t, 128> upperHalf;
};

inline constexpr std::size_t kCodePageCount = 10;

extern const std::array<CodePageTable, kCodePageCount> kCodePageTables;

} // namespace huemill
