// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The thirteen sprites as stored: the exact header and length the game's loader expects, and
// the four directions of each snake piece being one picture turned.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/art/committed_art.h"

namespace art_tests {
namespace {

// Reads the sprite resources from disk and checks them twice, first as raw bytes and then as
// decoded pictures. The first suite takes its cases from allSprites(), compares the 40-byte header
// and the length field by field, and passes the same bytes to platform::readStoredBitmap. The
// second crosses the snake pieces with kTurns and compares a turned sprite with the upward one
// through a coordinate mapping. Both suites take their test names from game::spriteName, so two
// cases of a suite must not share a sprite.
struct StoredSprite {
  game::Sprite sprite;
  std::int32_t height;
  std::int32_t pixelsPerMetre;
};

void PrintTo(const StoredSprite& stored, std::ostream* out) { *out << game::spriteName(stored.sprite); }

// A snake piece is 32 rows high and gives 40 + 96 * 32 = 3112 bytes; the frog has 26 rows and
// gives 40 + 96 * 26 = 2536.
std::vector<StoredSprite> allSprites() {
  std::vector<StoredSprite> sprites;
  for (const game::Sprite piece : snakeSprites()) sprites.push_back({piece, 32, 2834});
  sprites.push_back({game::Sprite::Frog, 26, 7874});
  return sprites;
}

class StoredSpriteTest : public testing::TestWithParam<StoredSprite> {};

TEST_P(StoredSpriteTest, HasTheInfoHeaderAndBottomUpRowsOnly) {
  const StoredSprite& sprite = GetParam();
  const std::string name(game::spriteName(sprite.sprite));
  const std::vector<std::uint8_t> bytes = readResourceFile("bitmaps/" + name + ".dib");
  // A row of 32 pixels at 3 bytes takes 96 bytes, already a multiple of four, so no padding enters
  // the sum.
  const std::uint32_t imageSize = 32 * 3 * static_cast<std::uint32_t>(sprite.height);
  // Stops the test on a wrong length, since the reads below go up to offset 39. Equality also
  // rules out bytes left over after the last row.
  ASSERT_EQ(bytes.size(), 40 + imageSize);
  EXPECT_EQ(u32At(bytes, 0), 40u) << "header size";
  EXPECT_EQ(i32At(bytes, 4), 32) << "width";
  EXPECT_EQ(i32At(bytes, 8), sprite.height) << "height, positive for bottom-up rows";
  EXPECT_EQ(u16At(bytes, 12), 1) << "planes";
  EXPECT_EQ(u16At(bytes, 14), 24) << "bits per pixel";
  EXPECT_EQ(u32At(bytes, 16), 0u) << "compression";
  EXPECT_EQ(u32At(bytes, 20), imageSize) << "image size";
  EXPECT_EQ(i32At(bytes, 24), sprite.pixelsPerMetre) << "horizontal resolution";
  EXPECT_EQ(i32At(bytes, 28), sprite.pixelsPerMetre) << "vertical resolution";
  EXPECT_EQ(u32At(bytes, 32), 0u) << "colours used";
  EXPECT_EQ(u32At(bytes, 36), 0u) << "important colours";

  // The header checks above read fixed offsets themselves; this shows that the game's own reader
  // accepts the same bytes and reports the same size.
  const platform::Bitmap picture = platform::readStoredBitmap(bytes, name);
  EXPECT_EQ(picture.width(), 32);
  EXPECT_EQ(picture.height(), sprite.height);
}

INSTANTIATE_TEST_SUITE_P(AllSprites, StoredSpriteTest, testing::ValuesIn(allSprites()),
                         [](const auto& info) { return std::string(game::spriteName(info.param.sprite)); });

// Where pixel (x, y) of the turned picture comes from in a side x side source.
using SourceOf = std::function<std::pair<int, int>(int x, int y, int side)>;

struct Turn {
  game::Travel travel;
  SourceOf sourceOf;
};

// Up is absent because it is the picture the others are compared with. With side 32, pixel (0, 0)
// of the Down picture comes from (31, 31), that of Left from (31, 0) and that of Right from (0,
// 31).
const Turn kTurns[] = {
    {game::Travel::Down, [](int x, int y, int side) { return std::pair{side - 1 - x, side - 1 - y}; }},
    // Anticlockwise: the top row becomes the left column, read bottom to top.
    {game::Travel::Left, [](int x, int y, int side) { return std::pair{side - 1 - y, x}; }},
    // Clockwise: the top row becomes the right column, read top to bottom.
    {game::Travel::Right, [](int x, int y, int side) { return std::pair{y, side - 1 - x}; }},
};

struct TurnCase {
  game::SnakePiece piece;
  Turn turn;
  game::Sprite turned() const { return game::snakeSprite(piece, turn.travel); }
};

void PrintTo(const TurnCase& turnCase, std::ostream* out) { *out << game::spriteName(turnCase.turned()); }

class SpriteTurnTest : public testing::TestWithParam<TurnCase> {};

TEST_P(SpriteTurnTest, IsTheUpwardPictureTurnedPixelForPixel) {
  const TurnCase& turnCase = GetParam();
  const Turn& turn = turnCase.turn;
  const platform::Bitmap up = loadSprite(game::snakeSprite(turnCase.piece, game::Travel::Up));
  const platform::Bitmap turned = loadSprite(turnCase.turned());
  // The mapping uses one side for both axes, so it needs square pictures; equal sizes keep the
  // loops within both.
  ASSERT_EQ(turned.width(), up.width());
  ASSERT_EQ(turned.height(), up.height());
  // Counting gives one failure with the number of differing pixels instead of a message for every
  // pixel.
  int mismatches = 0;
  for (int y = 0; y < turned.height(); ++y) {
    for (int x = 0; x < turned.width(); ++x) {
      const auto [sourceX, sourceY] = turn.sourceOf(x, y, up.width());
      if (turned.pixel(x, y) != up.pixel(sourceX, sourceY)) ++mismatches;
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Yields one case for every pairing of a piece with an entry of kTurns, and copies the Turn into
// the case.
std::vector<TurnCase> allTurns() {
  std::vector<TurnCase> cases;
  for (const game::SnakePiece piece : game::kSnakePieces) {
    for (const Turn& turn : kTurns) cases.push_back({piece, turn});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, SpriteTurnTest, testing::ValuesIn(allTurns()), [](const auto& info) {
  return std::string(game::spriteName(info.param.turned()));
});

}  // namespace
}  // namespace art_tests
