// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/supersampled_canvas.h"

#include <cstdint>
#include <vector>

namespace art {

// Keeps the picture at kScale times its final size each way and averages it down on request. The
// constructor fills the whole image because a new QImage starts with undefined pixels, and
// sub-pixels that no later drawing touches still count in the mean.
SupersampledCanvas::SupersampledCanvas(int width, int height, QColor background)
    : width_(width), height_(height), image_(width * kScale, height * kScale, QImage::Format_RGB32) {
  image_.fill(background);
}

platform::Bitmap SupersampledCanvas::toBitmap() const {
  constexpr int kSamples = kScale * kScale;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 3);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int subY = 0; subY < kScale; ++subY) {
        const auto* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y * kScale + subY));
        for (int subX = 0; subX < kScale; ++subX) {
          const QRgb sample = line[x * kScale + subX];
          red += qRed(sample);
          green += qGreen(sample);
          blue += qBlue(sample);
        }
      }
      // Adding half of the 64 samples before dividing rounds to nearest: a sum of 100 gives 132 /
      // 64 = 2, where plain division gives 1. The largest sum, 64 * 255, still yields 255, so the
      // byte cannot overflow.
      rgb.push_back(static_cast<std::uint8_t>((red + kSamples / 2) / kSamples));
      rgb.push_back(static_cast<std::uint8_t>((green + kSamples / 2) / kSamples));
      rgb.push_back(static_cast<std::uint8_t>((blue + kSamples / 2) / kSamples));
    }
  }
  return platform::Bitmap(width_, height_, std::move(rgb));
}

}  // namespace art
