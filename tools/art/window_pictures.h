// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the help and about windows, and the complete BMP files they are kept in.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/bitmap.h"

namespace art {

inline constexpr int kArrowKeysWidth = 93;
inline constexpr int kArrowKeysHeight = 88;
inline constexpr int kAboutWidth = 120;
inline constexpr int kAboutHeight = 144;

// The four arrow keys, the up key above the other three.
platform::Bitmap drawArrowKeys();
// A cartoon snake hanging from a branch, on a card.
platform::Bitmap drawAboutPicture();

// A .bmp file: the 14-byte file header, then the picture in the stored bitmap format.
std::vector<std::uint8_t> encodeBmpFile(const platform::Bitmap& picture, std::int32_t pixelsPerMetre);

}  // namespace art
