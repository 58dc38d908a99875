// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the committed pictures, and the measures the tests take of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/sprite_names.h"
#include "platform/core/bitmap.h"

namespace art_tests {

std::vector<std::uint8_t> readResourceFile(std::string_view relativePath);
// A sprite from res/bitmaps, read by the game's own reader.
platform::Bitmap loadSprite(game::Sprite sprite);

std::uint16_t u16At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t u32At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::int32_t i32At(std::span<const std::uint8_t> bytes, std::size_t offset);

inline constexpr platform::Rgb kWhite{255, 255, 255};

// The twelve snake pictures, each kind in the four directions of travel.
std::vector<game::Sprite> snakeSprites();

// The pixels along one edge of a picture, in reading order (left to right, top to bottom).
enum class Edge { Top, Bottom, Left, Right };
std::vector<platform::Rgb> edgePixels(const platform::Bitmap& picture, Edge edge);

// First and last positions of the pixels that are not pure white; none when all are white.
struct Extent {
  int first;
  int last;
  int width() const { return last - first + 1; }
  friend bool operator==(const Extent&, const Extent&) = default;
};
std::optional<Extent> paintedExtent(std::span<const platform::Rgb> line);
std::vector<platform::Rgb> row(const platform::Bitmap& picture, int y);
std::vector<platform::Rgb> column(const platform::Bitmap& picture, int x);

}  // namespace art_tests
