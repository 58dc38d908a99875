// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Bitmaps and picture resources as Qt images.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string_view>

#include "platform/core/bitmap.h"

namespace platform {

// A view of the bitmap's pixels; valid while the bitmap lives.
QImage toImage(const Bitmap& bitmap);
QPixmap toPixmap(const Bitmap& bitmap);
// The picture of the icon resource of that name, its first colour image (the square renditions
// beside it are the window system's: platform/desktop/window_system.h); a null icon when the
// program has none or it is unreadable.
QIcon iconResource(std::string_view name);

}  // namespace platform
