// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Exact quarter and half turns of a picture, so the four directions of a piece are one drawing.
#pragma once

#include "platform/core/bitmap.h"

namespace art {

platform::Bitmap turnHalf(const platform::Bitmap& picture);
platform::Bitmap turnQuarterClockwise(const platform::Bitmap& picture);
platform::Bitmap turnQuarterAnticlockwise(const platform::Bitmap& picture);

}  // namespace art
