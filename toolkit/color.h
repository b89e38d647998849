// A colour value as the controls hold it: 0x00BBGGRR, red in the low byte.
#pragma once

#include <cstdint>

namespace huemill {

using Color = std::uint32_t;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

} // namespace huemill
