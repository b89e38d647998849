#include "codec.h"

#include <cstdio>
#include <optional>

namespace huemill {
namespace {

std::optional<unsigned> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

// The magnitude of "$" digits: up to 32 significant bits, taken as they stand.
std::optional<std::uint32_t> readHexadecimal(const Text& text, std::size_t pos) {
    if (pos == text.size())
        return std::nullopt;
    std::uint32_t value = 0;
    for (; pos < text.size(); ++pos) {
        const auto digit = hexDigit(text[pos]);
        if (!digit || (value & 0xF0000000u) != 0)
            return std::nullopt;
        value = (value << 4) | *digit;
    }
    return value;
}

// The magnitude of decimal digits; stops taking digits once the value reaches 0x10000000.
std::optional<std::uint32_t> readDecimal(const Text& text, std::size_t pos, bool negative) {
    if (pos == text.size())
        return std::nullopt;
    std::uint32_t value = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9' || value >= 0x10000000u)
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    const std::uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
    if (value > limit)
        return std::nullopt;
    return value;
}

} // namespace

ProgramError conversionError(const Text& text) {
    return { ErrorKind::notAnInteger, "'" + text + "' is not a valid integer value" };
}

std::int32_t parseInteger(const Text& text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == Text::npos)
        throw conversionError(text);
    const bool negative = text[pos] == '-';
    if (text[pos] == '-' || text[pos] == '+')
        ++pos;
    const bool hexadecimal = pos < text.size() && text[pos] == '$';
    const auto magnitude
        = hexadecimal ? readHexadecimal(text, pos + 1) : readDecimal(text, pos, negative);
    if (!magnitude)
        throw conversionError(text);
    // Two's complement: "$FFFFFFFF" is -1, and negating 0x80000000 leaves it as it is.
    const std::uint32_t bits = negative ? 0u - *magnitude : *magnitude;
    return static_cast<std::int32_t>(bits);
}

int channelOf(std::int32_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value) & 0xFFu);
}

Color composeColor(std::int32_t red, std::int32_t green, std::int32_t blue) {
    return static_cast<Color>(channelOf(red)) + static_cast<Color>(channelOf(green)) * 256u
        + static_cast<Color>(channelOf(blue)) * 65536u;
}

Text buildHexStr(Color color) {
    // Six digits read blue, green, red; the text puts red first.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06X", color);
    // Built by indexing: GCC 12 at -O3 warns falsely (-Wrestrict) on "#" + a temporary string.
    return { '#', digits[4], digits[5], digits[2], digits[3], digits[0], digits[1] };
}

std::int16_t hexToInt(const Text& piece) {
    return static_cast<std::int16_t>(parseInteger("$" + piece));
}

HexPieces splitHexText(const Text& text) {
    const auto piece
        = [&](std::size_t first) { return first < text.size() ? text.substr(first, 2) : Text(); };
    return { piece(1), piece(3), piece(5) };
}

Text channelText(std::int32_t value) {
    return std::to_string(value);
}

} // namespace huemill
