// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/bitmap_turns.h"

#include <cstdint>
#include <vector>

namespace art {

namespace {

// Builds a width x height picture whose pixel (x, y) is the source's pixel sourceOf(x, y).
template <typename SourceOf>
platform::Bitmap remap(const platform::Bitmap& source, int width, int height, SourceOf sourceOf) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto [sourceX, sourceY] = sourceOf(x, y);
      const platform::Rgb pixel = source.pixel(sourceX, sourceY);
      rgb.insert(rgb.end(), {pixel.red, pixel.green, pixel.blue});
    }
  }
  return platform::Bitmap(width, height, std::move(rgb));
}

struct Point {
  int x;
  int y;
};

}  // namespace

platform::Bitmap turnHalf(const platform::Bitmap& picture) {
  const int width = picture.width();
  const int height = picture.height();
  return remap(picture, width, height,
               [&](int x, int y) { return Point{width - 1 - x, height - 1 - y}; });
}

platform::Bitmap turnQuarterClockwise(const platform::Bitmap& picture) {
  const int height = picture.height();
  // The source's top row becomes the right-hand column.
  return remap(picture, height, picture.width(),
               [&](int x, int y) { return Point{y, height - 1 - x}; });
}

platform::Bitmap turnQuarterAnticlockwise(const platform::Bitmap& picture) {
  const int width = picture.width();
  // The source's top row becomes the left-hand column.
  return remap(picture, picture.height(), width,
               [&](int x, int y) { return Point{width - 1 - y, x}; });
}

}  // namespace art
