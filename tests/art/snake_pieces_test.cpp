// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pieces must look like for the snake to read as one animal on the board: the band's
// columns, the tail's taper, the head's width, unbroken joins, and the colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/art/committed_art.h"

namespace art_tests {
namespace {

constexpr int kSide = 32;
constexpr Extent kBand{6, 24};

TEST(BodyPiece, FillsTheBandColumnsOverTheFullHeightAndNothingElse) {
  const platform::Bitmap body = loadSprite(game::Sprite::BodyUp);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool inBand = x >= kBand.first && x <= kBand.last;
      EXPECT_EQ(body.pixel(x, y) != kWhite, inBand) << "pixel " << x << ", " << y;
    }
  }
}

TEST(TailPiece, IsBodyWideAtItsTopAndTapersToAThinTipAtTheBottom) {
  const platform::Bitmap tail = loadSprite(game::Sprite::BackUp);
  EXPECT_EQ(paintedExtent(row(tail, 0)), kBand);
  const auto tip = paintedExtent(row(tail, kSide - 1));
  ASSERT_TRUE(tip.has_value()) << "the tip reaches the bottom edge";
  EXPECT_LE(tip->width(), 4);
  EXPECT_GE(tip->first, kBand.first);
  EXPECT_LE(tip->last, kBand.last);
  int previousWidth = kBand.width();
  for (int y = 0; y < kSide; ++y) {
    const auto extent = paintedExtent(row(tail, y));
    ASSERT_TRUE(extent.has_value()) << "row " << y;
    EXPECT_LE(extent->width(), previousWidth) << "the tail widens again at row " << y;
    previousWidth = extent->width();
  }
}

TEST(HeadPiece, HasItsSnoutAtTheTopANeckAtTheBottomAndIsWiderThanTheBody) {
  const platform::Bitmap head = loadSprite(game::Sprite::HeadUp);
  EXPECT_TRUE(paintedExtent(row(head, 0)).has_value()) << "the snout reaches the top edge";
  const auto neck = paintedExtent(row(head, kSide - 1));
  ASSERT_TRUE(neck.has_value());
  EXPECT_EQ(neck->first, 6);
  EXPECT_GE(neck->last, 24);
  EXPECT_LE(neck->last, 25);
  int widest = 0;
  for (int y = 0; y < kSide; ++y) {
    const auto extent = paintedExtent(row(head, y));
    ASSERT_TRUE(extent.has_value()) << "row " << y;
    EXPECT_LE(extent->width(), 27) << "row " << y;
    widest = std::max(widest, extent->width());
  }
  EXPECT_GT(widest, kBand.width());
}

// Two pieces in neighbouring cells, the one ahead on the side the snake travels towards.
struct Join {
  game::Sprite ahead;
  game::Sprite behind;
  Edge aheadEdge;   // the edge of the piece ahead that faces the piece behind
  Edge behindEdge;  // and the edge of the piece behind that faces it
};

void PrintTo(const Join& join, std::ostream* out) {
  *out << game::spriteName(join.ahead) << " before " << game::spriteName(join.behind);
}

class JoinTest : public testing::TestWithParam<Join> {};

// Across a join the painted extents meet exactly and the colours carry on, so the grid line
// between the cells reads as a line across one body, not as a gap between two pictures.
TEST_P(JoinTest, PiecesMeetAcrossTheSameExtentInMatchingColours) {
  const Join& join = GetParam();
  const auto aheadLine = edgePixels(loadSprite(join.ahead), join.aheadEdge);
  const auto behindLine = edgePixels(loadSprite(join.behind), join.behindEdge);
  const auto aheadExtent = paintedExtent(aheadLine);
  ASSERT_TRUE(aheadExtent.has_value());
  EXPECT_EQ(aheadExtent, paintedExtent(behindLine));
  constexpr int kColourTolerance = 40;
  for (int at = aheadExtent->first; at <= aheadExtent->last; ++at) {
    const platform::Rgb a = aheadLine[static_cast<std::size_t>(at)];
    const platform::Rgb b = behindLine[static_cast<std::size_t>(at)];
    EXPECT_LE(std::abs(a.red - b.red), kColourTolerance) << "at " << at;
    EXPECT_LE(std::abs(a.green - b.green), kColourTolerance) << "at " << at;
    EXPECT_LE(std::abs(a.blue - b.blue), kColourTolerance) << "at " << at;
  }
}

std::vector<Join> allJoins() {
  using game::SnakePiece;
  using game::Travel;
  struct Direction {
    Travel travel;
    Edge trailing;  // the edge a piece travelling this way leaves through
    Edge leading;
  };
  const Direction directions[] = {{Travel::Up, Edge::Bottom, Edge::Top},
                                  {Travel::Down, Edge::Top, Edge::Bottom},
                                  {Travel::Left, Edge::Right, Edge::Left},
                                  {Travel::Right, Edge::Left, Edge::Right}};
  std::vector<Join> joins;
  for (const Direction& direction : directions) {
    for (const auto& [ahead, behind] : {std::pair{SnakePiece::Head, SnakePiece::Body},
                                        std::pair{SnakePiece::Body, SnakePiece::Body},
                                        std::pair{SnakePiece::Body, SnakePiece::Tail}}) {
      joins.push_back({game::snakeSprite(ahead, direction.travel), game::snakeSprite(behind, direction.travel),
                       direction.trailing, direction.leading});
    }
  }
  return joins;
}

INSTANTIATE_TEST_SUITE_P(AllDirections, JoinTest, testing::ValuesIn(allJoins()), [](const auto& info) {
  return std::string(game::spriteName(info.param.ahead)) + "Before" + std::string(game::spriteName(info.param.behind));
});

class SnakeColourTest : public testing::TestWithParam<game::Sprite> {};

// The eyes are black and near-white, which still satisfies the rule: no channel beats green.
TEST_P(SnakeColourTest, IsShadesOfGreenOnPureWhite) {
  const platform::Bitmap piece = loadSprite(GetParam());
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kSide - 1, 0}, std::pair{0, kSide - 1},
                            std::pair{kSide - 1, kSide - 1}}) {
    EXPECT_EQ(piece.pixel(x, y), kWhite) << "corner " << x << ", " << y;
  }
  int greenPixels = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const platform::Rgb pixel = piece.pixel(x, y);
      EXPECT_TRUE(pixel.green >= pixel.red && pixel.green >= pixel.blue) << "pixel " << x << ", " << y;
      if (pixel.green > pixel.red + 40 && pixel.green > pixel.blue + 40) ++greenPixels;
    }
  }
  EXPECT_GT(greenPixels, 200) << "mostly a clear green, not grey";
}

INSTANTIATE_TEST_SUITE_P(AllSnakePieces, SnakeColourTest, testing::ValuesIn(snakeSprites()),
                         [](const auto& info) { return std::string(game::spriteName(info.param)); });

TEST(Frog, SitsOnNearWhitePaperInGreenWithAYellowBellyAndARedMouth) {
  const platform::Bitmap frog = loadSprite(game::Sprite::Frog);
  constexpr platform::Rgb kPaper{253, 253, 253};
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{frog.width() - 1, 0}, std::pair{0, frog.height() - 1},
                            std::pair{frog.width() - 1, frog.height() - 1}}) {
    EXPECT_EQ(frog.pixel(x, y), kPaper) << "corner " << x << ", " << y;
  }
  int green = 0;
  int yellow = 0;
  int red = 0;
  for (int y = 0; y < frog.height(); ++y) {
    for (int x = 0; x < frog.width(); ++x) {
      const platform::Rgb p = frog.pixel(x, y);
      if (p.green > p.red + 40 && p.green > p.blue + 40) ++green;
      if (p.red > 200 && p.green > 170 && p.blue < 120) ++yellow;
      if (p.red > 160 && p.green < 90 && p.blue < 90) ++red;
    }
  }
  EXPECT_GT(green, 200);
  EXPECT_GT(yellow, 30);
  EXPECT_GT(red, 3);
}

}  // namespace
}  // namespace art_tests
