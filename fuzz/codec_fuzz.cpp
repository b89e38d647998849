// Integer reading and the reading of a hexadecimal colour text, on arbitrary bytes: no crash, no
// undefined behaviour, and what reads back as a number prints and reads back the same.
#include "core/codec.h"

#include <cstdint>
#include <cstdlib>

using namespace huemill;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Text text(reinterpret_cast<const char*>(data), size);
    try {
        const std::int32_t value = parseInteger(text);
        if (parseInteger(channelText(value)) != value)
            std::abort();
    } catch (const ProgramError&) { }
    try {
        const HexPieces pieces = splitHexText(text);
        const int blue = hexToInt(pieces.blue);
        const int green = hexToInt(pieces.green);
        const int red = hexToInt(pieces.red);
        const Text hex = buildHexStr(composeColor(red, green, blue));
        if (hex.size() != 7 || hex[0] != '#')
            std::abort();
    } catch (const ProgramError&) { }
    return 0;
}
