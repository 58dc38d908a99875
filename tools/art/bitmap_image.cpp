// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/bitmap_image.h"

#include <cstdint>
#include <vector>

namespace art {

// Copies pixel by pixel through the two classes' accessors, so neither side's row layout matters
// here. qRgb sets alpha to 255, which suits the opaque RGB32 format.
QImage toImage(const platform::Bitmap& picture) {
  QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const platform::Rgb pixel = picture.pixel(x, y);
      image.setPixel(x, y, qRgb(pixel.red, pixel.green, pixel.blue));
    }
  }
  return image;
}

// Gathers the pixels top row first, three bytes each in red, green, blue order, with no padding
// between rows: a 2 x 2 image gives 12 bytes.
platform::Bitmap toBitmap(const QImage& image) {
  std::vector<std::uint8_t> rgb;
  // Each side is widened before multiplying, so the product is not computed in int.
  rgb.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 3);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb pixel = image.pixel(x, y);
      rgb.insert(rgb.end(), {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
                             static_cast<std::uint8_t>(qBlue(pixel))});
    }
  }
  return platform::Bitmap(image.width(), image.height(), std::move(rgb));
}

}  // namespace art
