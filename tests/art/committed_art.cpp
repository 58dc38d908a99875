// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/art/committed_art.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace art_tests {

// Loads the committed picture files for the art tests and reduces them to numbers that can be
// compared. Raw bytes go either to the little-endian readers, which pick out header fields, or
// through the game's bitmap reader, whose pixels are then cut into rows, columns and edges and
// measured for their painted span. Nothing is cached, so each load reads the disk again, and an
// unreadable file throws with its full path.
std::vector<std::uint8_t> readResourceFile(std::string_view relativePath) {
  const std::filesystem::path path = std::filesystem::path(ART_RESOURCE_DIR) / relativePath;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

platform::Bitmap loadSprite(game::Sprite sprite) {
  const std::string_view name = game::spriteName(sprite);
  return platform::readStoredBitmap(readResourceFile("bitmaps/" + std::string(name) + ".dib"), name);
}

std::vector<game::Sprite> snakeSprites() {
  std::vector<game::Sprite> sprites;
  for (const game::SnakePiece piece : game::kSnakePieces) {
    for (const game::Travel travel : game::kTravels) sprites.push_back(game::snakeSprite(piece, travel));
  }
  return sprites;
}

// Low byte first: 0x34, 0x12 gives 0x1234. The offset is not checked, so the caller makes sure
// that offset + 1 lies inside the span.
std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  // Each half is widened before the shift, since a half of 0x8000 or more would reach the sign bit
  // of an int.
  return static_cast<std::uint32_t>(u16At(bytes, offset)) | static_cast<std::uint32_t>(u16At(bytes, offset + 2)) << 16;
}

std::int32_t i32At(std::span<const std::uint8_t> bytes, std::size_t offset) {
  return static_cast<std::int32_t>(u32At(bytes, offset));
}

std::vector<platform::Rgb> row(const platform::Bitmap& picture, int y) {
  std::vector<platform::Rgb> pixels;
  for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.pixel(x, y));
  return pixels;
}

std::vector<platform::Rgb> column(const platform::Bitmap& picture, int x) {
  std::vector<platform::Rgb> pixels;
  for (int y = 0; y < picture.height(); ++y) pixels.push_back(picture.pixel(x, y));
  return pixels;
}

std::vector<platform::Rgb> edgePixels(const platform::Bitmap& picture, Edge edge) {
  switch (edge) {
    case Edge::Top: return row(picture, 0);
    case Edge::Bottom: return row(picture, picture.height() - 1);
    case Edge::Left: return column(picture, 0);
    case Edge::Right: return column(picture, picture.width() - 1);
  }
  throw std::invalid_argument("unknown edge");
}

// White inside the span does not split it: with paint at 2 and 4 only, the extent is 2 to 4, width
// 3.
std::optional<Extent> paintedExtent(std::span<const platform::Rgb> line) {
  std::optional<Extent> extent;
  for (int at = 0; at < static_cast<int>(line.size()); ++at) {
    if (line[static_cast<std::size_t>(at)] == kWhite) continue;
    if (!extent) extent = Extent{at, at};
    extent->last = at;
  }
  return extent;
}

}  // namespace art_tests
