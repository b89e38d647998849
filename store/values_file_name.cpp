#include "values_file_name.h"

#include <optional>
#include <string_view>

namespace huemill {
namespace {

// The length of the UTF-8 sequence a byte starts, or nothing when it starts none.
std::optional<std::size_t> sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return std::nullopt;
}

// Whether the bytes are UTF-8 as the standard allows it: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
bool isUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        const auto length = sequenceLength(lead);
        if (!length || at + *length > bytes.size())
            return false;
        for (std::size_t i = 1; i < *length; ++i) {
            if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80)
                return false;
        }
        if (*length > 2) {
            const auto second = static_cast<unsigned char>(bytes[at + 1]);
            if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)
                || (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
                return false;
        }
        at += *length;
    }
    return true;
}

// The bytes that the first count characters from the start of the name take.
std::size_t bytesOfCharacters(std::string_view name, std::size_t count, bool utf8) {
    std::size_t at = 0;
    for (; count > 0 && at < name.size(); --count)
        at += utf8 ? *sequenceLength(static_cast<unsigned char>(name[at])) : 1;
    return at;
}

} // namespace

std::string valuesFileName(const std::string& namesPath) {
    const std::size_t slash = namesPath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string result = namesPath;
    const std::size_t dot = result.find('.', nameStart);
    if (dot != std::string::npos) {
        const std::string_view name = std::string_view(namesPath).substr(nameStart);
        result.erase(dot, bytesOfCharacters(result.substr(dot), 4, isUtf8(name)));
    }
    return result + ".hex";
}

} // namespace huemill
