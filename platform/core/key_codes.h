// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual-key codes the game's key handling is written against, the one place they are
// defined: the platform turns each key press into one of them.
#pragma once

#include <cstdint>

namespace platform {

inline constexpr std::uint16_t kKeyEscape = 27;
inline constexpr std::uint16_t kKeySpace = 32;
inline constexpr std::uint16_t kKeyLeft = 37;
inline constexpr std::uint16_t kKeyUp = 38;
inline constexpr std::uint16_t kKeyRight = 39;
inline constexpr std::uint16_t kKeyDown = 40;
inline constexpr std::uint16_t kKeyDigit0 = 48;  // '0' to '9' follow
inline constexpr std::uint16_t kKeyLetterA = 65;  // 'A' to 'Z' follow
inline constexpr std::uint16_t kKeyP = 80;
inline constexpr std::uint16_t kKeyNumpad0 = 96;  // the keypad's digits with Num Lock on, '0' to '9' follow

}  // namespace platform
