// Conversion between Windows-1252 bytes and UTF-8, used where texts leave or enter the program:
// the window system, file names shown in messages.
#pragma once

#include "text.h"

#include <string>
#include <string_view>

namespace huemill {

// Every byte has a meaning; the five bytes undefined in the code page map to the C1 controls
// of the same value, so that any byte sequence survives a round trip.
std::string windows1252ToUtf8(std::string_view text);

// Characters outside the code page become "?"; invalid UTF-8 bytes do too.
Text utf8ToWindows1252(std::string_view utf8);

} // namespace huemill
