// The colour codec: the colour value and its two text forms, the decimal channel text ("200")
// and the hexadecimal colour text ("#C8FF00"), and the integer reading they all rest on. Pure
// functions; nothing here touches a control.
#pragma once

#include "toolkit/color.h"
#include "toolkit/program_error.h"
#include "toolkit/text.h"

#include <cstdint>

namespace huemill {

// The conversion error: "'%s' is not a valid integer value", quoting the text as given.
ProgramError conversionError(const Text& text);

// Reads a signed 32-bit integer: leading spaces, an optional sign, then decimal digits or "$"
// and hexadecimal digits, and nothing else. Throws the conversion error.
std::int32_t parseInteger(const Text& text);

// The low eight bits in two's complement: 300 gives 44, -1 gives 255.
int channelOf(std::int32_t value);

// 0x00BBGGRR from the low eight bits of each channel.
Color composeColor(std::int32_t red, std::int32_t green, std::int32_t blue);

// "#RRGGBB" in upper-case digits.
Text buildHexStr(Color color);

// parseInteger of "$" and the piece, held in 16 bits.
std::int16_t hexToInt(const Text& piece);

// The red, green and blue pieces of a hexadecimal colour text: characters 2-3, 4-5 and 6-7,
// shorter or empty where the text ends sooner. The first character is not looked at.
struct HexPieces {
    Text red;
    Text green;
    Text blue;
};
HexPieces splitHexText(const Text& text);

// The decimal text of an integer: a minus sign when negative, no leading zeros.
Text channelText(std::int32_t value);

} // namespace huemill
