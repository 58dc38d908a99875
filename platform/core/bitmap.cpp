// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/bitmap.h"

#include <stdexcept>
#include <string>

#include "platform/core/errors.h"

namespace platform {

namespace {

// Turns stored bitmaps into top-down RGB Bitmap objects and back. readStoredBitmap vets the header
// before it works out a size from it, then flips the rows and swaps each pixel's bytes;
// writeStoredBitmap does the reverse, and both take their row length from storedRowSize so that
// they agree. The read helpers build little-endian numbers by shifts, whatever the host's byte
// order, and check no bounds: the caller makes sure first that the header is complete.
std::uint32_t readU32(std::span<const std::uint8_t> data, std::size_t offset) {
  return static_cast<std::uint32_t>(data[offset]) | static_cast<std::uint32_t>(data[offset + 1]) << 8 |
         static_cast<std::uint32_t>(data[offset + 2]) << 16 |
         static_cast<std::uint32_t>(data[offset + 3]) << 24;
}

std::int32_t readI32(std::span<const std::uint8_t> data, std::size_t offset) {
  return static_cast<std::int32_t>(readU32(data, offset));
}

std::uint16_t readU16(std::span<const std::uint8_t> data, std::size_t offset) {
  return static_cast<std::uint16_t>(data[offset] | data[offset + 1] << 8);
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Rounds width * 3 up to a multiple of 4: width 5 gives 15 bytes, stored as 16; width 4 gives 12
// and needs no padding.
std::size_t storedRowSize(int width) { return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4; }

[[noreturn]] void refuse(std::string_view name, std::string_view why) {
  throw EInvalidGraphic("Image bitmap incorrecte : " + std::string(name) + " (" + std::string(why) + ")");
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::vector<std::uint8_t> rgbTopDown)
    : width_(width), height_(height), pixels_(std::move(rgbTopDown)) {
  // Tests pixels_, since rgbTopDown has already been moved from. Negative sides are refused first
  // because the casts would turn them into huge sizes. A zero side passes with an empty vector.
  if (width < 0 || height < 0 ||
      pixels_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::invalid_argument("Bitmap: pixel data does not match its size");
  }
}

// Checks no range: x must be in 0..width-1 and y in 0..height-1. With width 10, pixel (3, 2)
// starts at byte (2 * 10 + 3) * 3 = 69.
Rgb Bitmap::pixel(int x, int y) const {
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2]};
}

Bitmap readStoredBitmap(std::span<const std::uint8_t> data, std::string_view name) {
  if (data.size() < kBitmapInfoHeaderSize) refuse(name, "en-tête tronqué");
  if (readU32(data, 0) != kBitmapInfoHeaderSize) refuse(name, "taille d'en-tête");
  const std::int32_t width = readI32(data, 4);
  const std::int32_t height = readI32(data, 8);
  if (width <= 0 || width > kMaxBitmapSide) refuse(name, "largeur");
  // The format marks top-down rows with a negative height; those are refused here, so the copy
  // below can assume bottom-up rows.
  if (height <= 0 || height > kMaxBitmapSide) refuse(name, "hauteur");
  if (readU16(data, 12) != 1) refuse(name, "plans");
  if (readU16(data, 14) != 24) refuse(name, "bits par pixel");
  if (readU32(data, 16) != 0) refuse(name, "compression");
  if (readU32(data, 32) != 0) refuse(name, "table de couleurs");

  const std::size_t rowSize = storedRowSize(width);
  const std::size_t rows = static_cast<std::size_t>(height);
  // The subtraction cannot wrap, as the size was checked against the header above. The side limit
  // keeps the product at 49152 * 16384 bytes or less. Extra bytes after the last row are accepted.
  if (data.size() - kBitmapInfoHeaderSize < rowSize * rows) refuse(name, "données tronquées");

  const std::size_t outRowSize = static_cast<std::size_t>(width) * 3;
  std::vector<std::uint8_t> pixels(outRowSize * rows);
  for (std::size_t y = 0; y < rows; ++y) {
    // Output row 0 comes from the last stored row: with 3 rows it starts 2 * rowSize past the
    // header. The inner loop stops at outRowSize, so padding is never copied.
    const std::uint8_t* stored = data.data() + kBitmapInfoHeaderSize + (rows - 1 - y) * rowSize;
    std::uint8_t* out = pixels.data() + y * outRowSize;
    for (std::size_t x = 0; x < outRowSize; x += 3) {
      out[x] = stored[x + 2];
      out[x + 1] = stored[x + 1];
      out[x + 2] = stored[x];
    }
  }
  return Bitmap(width, height, std::move(pixels));
}

std::vector<std::uint8_t> writeStoredBitmap(const Bitmap& bitmap, std::int32_t pixelsPerMetre) {
  const std::size_t rowSize = storedRowSize(bitmap.width());
  const std::size_t rows = static_cast<std::size_t>(bitmap.height());
  std::vector<std::uint8_t> out;
  out.reserve(kBitmapInfoHeaderSize + rowSize * rows);
  // The order of these writes sets each field's offset, which must match those readStoredBitmap
  // uses: width at 4, height at 8, bits per pixel at 14.
  putU32(out, kBitmapInfoHeaderSize);
  putU32(out, static_cast<std::uint32_t>(bitmap.width()));
  putU32(out, static_cast<std::uint32_t>(bitmap.height()));
  putU16(out, 1);
  putU16(out, 24);
  putU32(out, 0);
  putU32(out, static_cast<std::uint32_t>(rowSize * rows));
  putU32(out, static_cast<std::uint32_t>(pixelsPerMetre));
  putU32(out, static_cast<std::uint32_t>(pixelsPerMetre));
  putU32(out, 0);
  putU32(out, 0);
  for (std::size_t stored = 0; stored < rows; ++stored) {
    const int y = static_cast<int>(rows - 1 - stored);
    for (int x = 0; x < bitmap.width(); ++x) {
      const Rgb p = bitmap.pixel(x, y);
      out.push_back(p.blue);
      out.push_back(p.green);
      out.push_back(p.red);
    }
    // Pads the row with zeros up to rowSize, one byte for width 5; without it, later rows would
    // start where the reader does not look.
    out.resize(out.size() + rowSize - static_cast<std::size_t>(bitmap.width()) * 3, 0);
  }
  return out;
}

}  // namespace platform
