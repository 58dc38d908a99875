// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's icon for the desktop's menus and docks: the program icon's art, drawn afresh at
// each size of the icon theme, on a transparent square.
#pragma once

#include <QImage>
#include <QRectF>
#include <array>

namespace art {

// The sizes the desktop looks for in the hicolor theme, in pixels; the program icon carries
// the same squares for the window system.
inline constexpr std::array<int, 8> kDesktopIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// Where the art lies in the square of that size: the full width, its height in the art's own
// proportions, centred top to bottom with its top edge on a whole pixel.
QRectF desktopIconArtBox(int size);

// A size x size picture with alpha: the art on its white ground in desktopIconArtBox(size),
// everything else transparent.
QImage drawDesktopIcon(int size);

}  // namespace art
