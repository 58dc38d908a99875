// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each cell of the board shows, without pixels: the pictures on every cell, in the order
// they are drawn, for the states a game goes through.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/board_picture.h"
#include "game/constants.h"
#include "game/sprite_names.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// A cell's pictures by name: a sprite's resource name, or the segment whose own starting
// picture it is.
using Shown = std::vector<std::string>;

// Brings a game into a series of states by calling its methods directly, then compares the
// pictures on every cell with a table. After each state is set up, the fixture's picture takes it
// from the game, and the bitmaps it reports for a cell are turned into names that the table can
// spell out. One picture object serves all the cases, so a take has to replace whatever the
// previous one left. No clock or key press is involved.
class BoardPictureTest : public GameTest {
 protected:
  // Moves the snake by one step per letter: R, L, U, D.
  void move(std::string_view steps) {
    // Rows count downwards, so U lowers the row. An unknown letter fails the test and returns from
    // this helper only; the case that called it carries on.
    for (const char step : steps) {
      switch (step) {
        case 'R': game.MoveSnake(1, 0); break;
        case 'L': game.MoveSnake(-1, 0); break;
        case 'U': game.MoveSnake(0, -1); break;
        case 'D': game.MoveSnake(0, 1); break;
        default: FAIL() << "no step " << step;
      }
    }
  }
  void grow(int pieces) {
    for (int piece = 0; piece < pieces; ++piece) game.GrowSnake();
  }

  Shown shownOn(std::int32_t col, std::int32_t row) const {
    Shown shown;
    // Pictures are appended as they are visited, so the last name is the one on top, and comparing
    // two lists also compares the drawing order.
    picture.EachPictureOn(col, row, [&](const platform::Bitmap& bitmap) { shown.push_back(nameOf(bitmap)); });
    return shown;
  }

  std::string nameOf(const platform::Bitmap& bitmap) const {
    for (std::size_t sprite = 0; sprite < kSpriteCount; ++sprite) {
      // Identity is by address, not by pixels, so a bitmap that merely looks the same is not
      // matched. The names must stay in the order of the Sprite values, as one index serves both.
      if (&bitmap == &pictures().Of(static_cast<Sprite>(sprite))) return std::string(kSpriteNames[sprite]);
    }
    // Segments is null before a game and after FormClose.
    if (game.Segments) {
      for (std::size_t at = 0; at < game.Segments->size(); ++at) {
        if (&bitmap == &(*game.Segments)[at]->Image) return "segment " + std::to_string(at) + "'s own";
      }
    }
    // Equals no expected entry, so a picture left over from an earlier snake shows up as a
    // mismatch.
    return "a picture of no segment of the game";
  }

  BoardPicture picture;
};

// Each case: the game brought to a state, and what the cells show then; every cell of the board
// not listed shows nothing. Cells off the board are listed where a segment is.
TEST_F(BoardPictureTest, EveryCellShowsTheFrogThenItsSegmentsInTheSnakesOrder) {
  const struct {
    const char* state;
    std::function<void()> play;
    std::map<std::pair<std::int32_t, std::int32_t>, Shown> cells;
  } cases[] = {
      {"before the first game: the frog alone", [] {}, {{{9, 14}, {"GRENOUILLE"}}}},
      {"a new game, before its first move: each segment's own starting picture",
       [&] { game.MakeStartingSnake(); },
       {{{9, 14}, {"GRENOUILLE"}}, {{4, 4}, {"segment 0's own"}}, {{3, 4}, {"segment 1's own"}},
        {{2, 4}, {"segment 2's own"}}}},
      {"after a move: head, body and tail from the sprite set",
       [&] {
         game.MakeStartingSnake();
         move("R");
       },
       {{{9, 14}, {"GRENOUILLE"}}, {{5, 4}, {"HEADRIGHT"}}, {{4, 4}, {"BODYRIGHT"}}, {{3, 4}, {"BACKRIGHT"}}}},
      {"the head on the frog: the head over it",
       [&] {
         game.MakeStartingSnake();
         move("R");
         game.FrogCol = 5;
         game.FrogRow = 4;
       },
       {{{5, 4}, {"GRENOUILLE", "HEADRIGHT"}}, {{4, 4}, {"BODYRIGHT"}}, {{3, 4}, {"BACKRIGHT"}}}},
      {"the frog under the tail", [&] {
         game.MakeStartingSnake();
         move("R");
         game.FrogCol = 3;
         game.FrogRow = 4;
       },
       {{{5, 4}, {"HEADRIGHT"}}, {{4, 4}, {"BODYRIGHT"}}, {{3, 4}, {"GRENOUILLE", "BACKRIGHT"}}}},
      {"grown by two on the tail's cell: the new pieces in order, the tail over them",
       [&] {
         game.MakeStartingSnake();
         move("R");
         // The new pieces go in just before the tail, which moves from index 2 to index 4; all
         // three share (3, 4) until the snake moves.
         grow(2);
       },
       {{{9, 14}, {"GRENOUILLE"}},
        {{5, 4}, {"HEADRIGHT"}},
        {{4, 4}, {"BODYRIGHT"}},
        {{3, 4}, {"segment 2's own", "segment 3's own", "BACKRIGHT"}}}},
      {"the head bitten into the body: the body over the head",
       [&] {
         game.MakeStartingSnake();
         grow(3);
         // With six segments the head goes (5, 4), (6, 4), (7, 4), (7, 5), (6, 5), (6, 4). Segment
         // 4 is on (6, 4) by then, and being later in the snake it is drawn over the head.
         move("RRRDLU");
       },
       {{{9, 14}, {"GRENOUILLE"}},
        {{6, 4}, {"HEADUP", "BODYRIGHT"}},
        {{6, 5}, {"BODYLEFT"}},
        {{7, 5}, {"BODYDOWN"}},
        {{7, 4}, {"BODYRIGHT"}},
        {{5, 4}, {"BACKRIGHT"}}}},
      {"the head gone through the right wall is on no cell",
       [&] {
         game.MakeStartingSnake();
         // Sixteen steps from column 4 reach column 20, one past the last.
         move("RRRRRRRRRRRRRRRR");
       },
       {{{9, 14}, {"GRENOUILLE"}}, {{20, 4}, {}}, {{19, 4}, {"BODYRIGHT"}}, {{18, 4}, {"BACKRIGHT"}}}},
      {"the head gone through the top wall is on no cell",
       [&] {
         game.MakeStartingSnake();
         move("UUUUU");
       },
       {{{9, 14}, {"GRENOUILLE"}}, {{4, -1}, {}}, {{4, 0}, {"BODYUP"}}, {{4, 1}, {"BACKUP"}}}},
      {"the snake released after a game, taken before", [&] {
         game.MakeStartingSnake();
         move("R");
         picture.Take(game);
         game.FormClose();
       },
       {{{9, 14}, {"GRENOUILLE"}}}},
      {"a new game after a longer snake, taken before",
       [&] {
         game.MakeStartingSnake();
         grow(5);
         move("RRRRRRDDD");
         // Eight segments are taken here and three remain after the restart, so any of the older
         // cells still showing something would fail.
         picture.Take(game);
         game.MakeStartingSnake();
       },
       {{{9, 14}, {"GRENOUILLE"}}, {{4, 4}, {"segment 0's own"}}, {{3, 4}, {"segment 1's own"}},
        {{2, 4}, {"segment 2's own"}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    // Cases share one game: the snake is released and the frog put back, so that none depends on
    // the case before it.
    game.FormClose();
    game.FrogCol = 9;
    game.FrogRow = 14;
    c.play();
    picture.Take(game);
    for (std::int32_t row = 0; row < kBoardRows; ++row) {
      for (std::int32_t col = 0; col < kBoardColumns; ++col) {
        const auto listed = c.cells.find({col, row});
        EXPECT_EQ(shownOn(col, row), listed != c.cells.end() ? listed->second : Shown{}) << "cell " << col << ", " << row;
      }
    }
    // The loops above visit only the board, so this is what checks listed cells such as (20, 4)
    // and (4, -1).
    for (const auto& [cell, shown] : c.cells) EXPECT_EQ(shownOn(cell.first, cell.second), shown) << "cell " << cell.first << ", " << cell.second;
  }
}

}  // namespace
}  // namespace game::testing
