// The board's size, the segment kinds and the key codes the game reacts to.
#pragma once

#include <cstdint>

#include "platform/core/virtual_keys.h"

namespace game {

inline constexpr std::int32_t kBoardColumns = 20;
inline constexpr std::int32_t kBoardRows = 20;
// The frog is placed in the columns and rows 0 to 18: never in the last column or row.
inline constexpr std::int32_t kFrogCells = 19;

inline constexpr std::int32_t skHead = 1;
inline constexpr std::int32_t skBody = 2;
inline constexpr std::int32_t skTail = 3;

// The keys of the game, as virtual-key codes.
inline constexpr std::uint16_t kKeyEscape = platform::kVkEscape;
inline constexpr std::uint16_t kKeyLeft = platform::kVkLeft;
inline constexpr std::uint16_t kKeyUp = platform::kVkUp;
inline constexpr std::uint16_t kKeyRight = platform::kVkRight;
inline constexpr std::uint16_t kKeyDown = platform::kVkDown;
inline constexpr std::uint16_t kKeyP = platform::kVkP;

inline constexpr std::uint32_t kStartInterval = 200;
inline constexpr std::uint32_t kBlinkInterval = 1000;
// A tick never gets faster than this: at 0 the timer would stop and the game freeze.
inline constexpr std::uint32_t kFastestInterval = 1;
inline constexpr std::int32_t kPointsPerFrog = 10;

}  // namespace game
