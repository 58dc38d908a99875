// Virtual-key codes: the numbers the game's key handling is written against.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint16_t kVkEscape = 27;
inline constexpr std::uint16_t kVkSpace = 32;
inline constexpr std::uint16_t kVkLeft = 37;
inline constexpr std::uint16_t kVkUp = 38;
inline constexpr std::uint16_t kVkRight = 39;
inline constexpr std::uint16_t kVkDown = 40;
inline constexpr std::uint16_t kVkDigit0 = 48;  // '0' to '9' follow
inline constexpr std::uint16_t kVkLetterA = 65;  // 'A' to 'Z' follow
inline constexpr std::uint16_t kVkP = 80;

}  // namespace platform
