// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own resources, embedded in the executable and found by type and name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/core/bitmap.h"

namespace platform {

struct ResourceEntry {
  std::string_view type;  // "BITMAP", "ICON", "TEXT", ...
  std::string_view name;  // "HEADUP", "MAINICON", "SCORE", ...
  std::span<const std::uint8_t> data;
};

inline constexpr std::string_view kBitmapResource = "BITMAP";
inline constexpr std::string_view kIconResource = "ICON";
inline constexpr std::string_view kTextResource = "TEXT";
// A complete BMP file, shown by a window definition.
inline constexpr std::string_view kPictureResource = "PICTURE";

// The table of the executable's resources. Each program links exactly one resource library
// (made by the build's embed_resources function), which defines it.
std::span<const ResourceEntry> ownResources();

// Throws EResNotFound, naming the resource, when the program has none of that type and name.
std::span<const std::uint8_t> findResource(std::string_view type, std::string_view name);

// Finds a bitmap resource and reads it; throws EResNotFound or EInvalidGraphic.
Bitmap loadBitmapResource(std::string_view name);

}  // namespace platform
