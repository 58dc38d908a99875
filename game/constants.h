// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's size, the segment kinds and the game's timings. The key codes it reacts to are the
// platform's (platform/core/key_codes.h).
#pragma once

#include <cstdint>

namespace game {

inline constexpr std::int32_t kBoardColumns = 20;
inline constexpr std::int32_t kBoardRows = 20;
// The frog is placed in the columns and rows 0 to 18: never in the last column or row.
inline constexpr std::int32_t kFrogCells = 19;

inline constexpr std::int32_t skHead = 1;
inline constexpr std::int32_t skBody = 2;
inline constexpr std::int32_t skTail = 3;

inline constexpr std::uint32_t kStartInterval = 200;
inline constexpr std::uint32_t kBlinkInterval = 1000;
// A tick never gets faster than this: at 0 the timer would stop and the game freeze.
inline constexpr std::uint32_t kFastestInterval = 1;
inline constexpr std::int32_t kPointsPerFrog = 10;

}  // namespace game
