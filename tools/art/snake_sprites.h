// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snake's three pieces, each drawn travelling up; the other directions are exact turns.
#pragma once

#include "platform/core/bitmap.h"

namespace art {

inline constexpr int kCellSide = 32;
// The body band fills columns 6 to 24 so that every piece meets its neighbour across the same
// columns whichever way the snake goes.
inline constexpr int kBandFirstColumn = 6;
inline constexpr int kBandLastColumn = 24;

platform::Bitmap drawHeadUp();
platform::Bitmap drawBodyUp();
platform::Bitmap drawTailUp();

}  // namespace art
