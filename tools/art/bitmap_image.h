// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Conversions between the game's 24-bit pictures and Qt images, for drawing and previewing.
#pragma once

#include <QImage>

#include "platform/core/bitmap.h"

namespace art {

QImage toImage(const platform::Bitmap& picture);
// Drops any alpha: the pictures are opaque.
platform::Bitmap toBitmap(const QImage& image);

}  // namespace art
