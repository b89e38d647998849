// Letters that a standard keyboard of a language gives but its code page lacks, where the code
// page has a letter that looks the same: the Persian keyboard's yeh, which 1256 has only in its
// Arabic form (Windows' best fit for 1256 writes it so), and Romanian's s and t with a comma
// below, which 1250 has only with a cedilla (the letters Romanian was written with before the
// comma forms had numbers of their own). Every other character a code page lacks has no bytes.
// The README and the manual page list the same letters.
#pragma once

namespace huemill {

struct LookAlikeLetter {
    int codePage;
    char16_t letter;
    char16_t lookAlike;
};

inline constexpr LookAlikeLetter kLookAlikeLetters[] = {
    { 1256, u'\u06CC', u'\u064A' }, // Farsi yeh as Arabic yeh
    { 1250, u'\u0218', u'\u015E' }, // S with comma below as S with cedilla
    { 1250, u'\u0219', u'\u015F' }, // s with comma below as s with cedilla
    { 1250, u'\u021A', u'\u0162' }, // T with comma below as T with cedilla
    { 1250, u'\u021B', u'\u0163' }, // t with comma below as t with cedilla
};

} // namespace huemill
