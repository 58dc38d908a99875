// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: a snake's head in profile, and the Windows icon file that carries it.
#pragma once

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/bitmap.h"

class QPainter;

namespace art {

inline constexpr int kIconWidth = 50;
inline constexpr int kIconHeight = 39;

// Paints the snake's head over the ground already there (the icon's is white), in the 50 x 39
// units from the origin. The outline runs on past the right and bottom edges: a painter that
// is not drawing into a picture of exactly that size clips to those units first.
void paintIconArt(QPainter& painter);
platform::Bitmap drawIconPicture();

// An .ico file of two images the size of `picture`: the picture itself at 32 bits per pixel,
// wholly opaque, and a plain white one at 1 bit per pixel for displays without colour; then
// each of `squares` (square pictures with alpha, at most 256 pixels a side) at 32 bits per
// pixel, its mask marking the wholly transparent pixels, for the panels and title bars that
// show square icons only.
std::vector<std::uint8_t> encodeIcon(const platform::Bitmap& picture, std::span<const QImage> squares);

}  // namespace art
