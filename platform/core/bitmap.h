// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A 24-bit picture held in memory, and the reader of the stored bitmap format: a 40-byte
// BITMAPINFOHEADER followed at once by bottom-up BGR rows padded to 4 bytes, no colour table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Immutable once made; pixels are kept top-down, three bytes a pixel in red, green, blue order.
class Bitmap {
 public:
  Bitmap() = default;
  // Throws std::invalid_argument unless pixels holds exactly width * height * 3 bytes.
  Bitmap(int width, int height, std::vector<std::uint8_t> rgbTopDown);

  int width() const { return width_; }
  int height() const { return height_; }
  static constexpr int bitsPerPixel() { return 24; }
  Rgb pixel(int x, int y) const;
  // Rows top-down, width * 3 bytes each, no padding.
  std::span<const std::uint8_t> rgbBytes() const { return pixels_; }

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

inline constexpr std::size_t kBitmapInfoHeaderSize = 40;
// Larger sides than this are refused as corrupt data rather than attempted.
inline constexpr int kMaxBitmapSide = 16384;

// Reads one stored bitmap. Throws EInvalidGraphic, naming `name`, when the header is not the
// supported one or the data is shorter than its rows; never reads past data.
Bitmap readStoredBitmap(std::span<const std::uint8_t> data, std::string_view name);

// The stored form of a bitmap, as readStoredBitmap expects it (used by the art generator).
std::vector<std::uint8_t> writeStoredBitmap(const Bitmap& bitmap, std::int32_t pixelsPerMetre);

}  // namespace platform
