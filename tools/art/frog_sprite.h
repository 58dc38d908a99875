// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frog the snake hunts: a cartoon frog sitting up and waving at the player.
#pragma once

#include "platform/core/bitmap.h"

namespace art {

inline constexpr int kFrogWidth = 32;
inline constexpr int kFrogHeight = 26;

platform::Bitmap drawFrog();

}  // namespace art
