// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's key codes as virtual-key codes.
#pragma once

#include <cstdint>

namespace platform {

// The virtual-key code of a Qt key; 0 for keys the program has no code for.
std::uint16_t virtualKeyOf(int qtKey);

}  // namespace platform
