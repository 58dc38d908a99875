// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of play: the board's bounds, collisions, the frog, the score, growth and speed.
#include <gtest/gtest.h>

#include <set>

#include "game/constants.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using RulesTest = GameTest;
using Cells = std::vector<Cell>;

TEST_F(RulesTest, TheHeadIsOnTheBoardFromColumnAndRowZeroToNineteen) {
  game.MakeStartingSnake();
  // The starting snake lies on row 4, which none of these heads touches, so the answer hangs on
  // the bounds alone: 0 and 19 are inside, -1 and 20 outside.
  const struct {
    std::int32_t col, row;
    bool safe;
  } heads[] = {{0, 10, true},   {19, 10, true},  {10, 0, true},   {10, 19, true}, {0, 0, true}, {19, 19, true},
               {-1, 10, false}, {20, 10, false}, {10, -1, false}, {10, 20, false}, {-1, -1, false}, {20, 20, false}};
  for (const auto& head : heads) {
    segment(0).Col = head.col;
    segment(0).Row = head.row;
    EXPECT_EQ(game.HeadIsSafe(), head.safe) << "head on " << head.col << ", " << head.row;
  }
}

// Lays a snake out on the given cells, head first.
class CollisionTest : public RulesTest {
 protected:
  // Replaces the whole list, so one test can lay out several snakes in turn. Index 0 is tested
  // before the last index: a single cell gives a head and no tail.
  void layOut(const Cells& snake) {
    game.Segments = std::make_unique<TSegmentList>();
    for (std::size_t i = 0; i < snake.size(); ++i) {
      const std::int32_t kind = i == 0 ? skHead : i + 1 == snake.size() ? skTail : skBody;
      game.Segments->push_back(std::make_unique<TSnake>(kind, snake[i].col, snake[i].row));
    }
  }
  // A snake curled into a square, its head beside its tail.
  const Cells square = {{5, 4}, {5, 5}, {6, 5}, {6, 4}};
};

TEST_F(CollisionTest, TheHeadMayTakeTheCellTheTailHasJustLeft) {
  layOut(square);
  // The tail leaves (6, 4) for (6, 5) in the same move that brings the head there, so safety is
  // judged on the cells after the move.
  game.MoveSnake(1, 0);
  EXPECT_EQ(cells(), (Cells{{6, 4}, {5, 4}, {5, 5}, {6, 5}}));
  EXPECT_TRUE(game.HeadIsSafe());
}

TEST_F(CollisionTest, TheHeadOnTheTailsNewCellOrOnItsBodyIsNotSafe) {
  // One piece longer than the square: the tail steps from (6, 3) to (6, 4), just where the head
  // arrives.
  layOut({{5, 4}, {5, 5}, {6, 5}, {6, 4}, {6, 3}});
  game.MoveSnake(1, 0);
  EXPECT_EQ(cells().front(), cells().back());
  EXPECT_FALSE(game.HeadIsSafe());

  layOut({{5, 4}, {5, 5}, {6, 5}, {6, 4}, {7, 4}, {8, 4}});
  game.MoveSnake(1, 0);  // onto the body piece that has just taken (6, 4)
  EXPECT_EQ(cells()[4], (Cell{6, 4}));
  EXPECT_FALSE(game.HeadIsSafe());
}

TEST_F(CollisionTest, OnTheTickAfterAGrowthTheTailStaysSoItsCellIsNotFree) {
  layOut(square);
  // The new body piece lies on the tail's (6, 4). On the move the tail takes the cell of the piece
  // ahead, again (6, 4), and meets the head there; without the growth the same move is safe.
  game.GrowSnake();
  game.MoveSnake(1, 0);
  EXPECT_EQ(cells().back(), (Cell{6, 4}));
  EXPECT_FALSE(game.HeadIsSafe());
}

TEST_F(RulesTest, GrowthAddsABodyPieceOnTheTailsCellThatFollowsOnTheNextMove) {
  game.MakeStartingSnake();
  game.MoveSnake(1, 0);
  game.GrowSnake();
  EXPECT_EQ(cells(), (Cells{{5, 4}, {4, 4}, {3, 4}, {3, 4}}));
  EXPECT_EQ(segment(2).Kind, skBody);
  EXPECT_EQ(segment(3).Kind, skTail);
  EXPECT_EQ(segment(2).Picture, &segment(2).Image);
  const platform::Bitmap* tailPicture = segment(3).Picture;

  // The tail and the new piece share (3, 4), so the tail has no step to make and keeps its
  // picture, while the new piece gets one for its step right.
  game.MoveSnake(1, 0);
  EXPECT_EQ(cells(), (Cells{{6, 4}, {5, 4}, {4, 4}, {3, 4}}));
  EXPECT_EQ(segment(2).Picture, &pictures().BodyRight);
  EXPECT_EQ(segment(3).Picture, tailPicture);
}

TEST_F(RulesTest, TheFrogLandsOnColumnsAndRowsZeroToEighteenEveryOneOfThem) {
  std::set<std::int32_t> columns, rows;
  // With 19 possible columns and rows, 2000 placements leave next to no chance of missing one. The
  // range ends at 18 although the head may go to 19.
  for (int i = 0; i < 2000; ++i) {
    clock.advance(1);  // each placement reseeds from the clock
    game.PlaceFrog();
    ASSERT_GE(game.FrogCol, 0);
    ASSERT_LE(game.FrogCol, 18);
    ASSERT_GE(game.FrogRow, 0);
    ASSERT_LE(game.FrogRow, 18);
    columns.insert(game.FrogCol);
    rows.insert(game.FrogRow);
  }
  EXPECT_EQ(columns.size(), 19u);
  EXPECT_EQ(rows.size(), 19u);
}

TEST_F(RulesTest, EatingTheFrogScoresTenAndShowsTheScoreNextToItNothingHappens) {
  game.MakeStartingSnake();
  game.FrogCol = 5;
  game.FrogRow = 4;
  EXPECT_FALSE(game.EatFrog());  // head on (4, 4), frog beside it
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(board.scoreText, "0");

  for (int frogs = 1; frogs <= 3; ++frogs) {
    segment(0).Col = game.FrogCol;
    segment(0).Row = game.FrogRow;
    EXPECT_TRUE(game.EatFrog());
    EXPECT_EQ(game.Score, 10 * frogs);
    EXPECT_EQ(board.scoreText, std::to_string(10 * frogs));
    // Gives the next bite another cell; the remainder keeps the column within the frog's 0 to 18.
    game.FrogCol = (game.FrogCol + 3) % 19;
  }
}

TEST_F(RulesTest, ShowScoreWritesThePlainDecimalNumber) {
  for (const auto& [score, text] : {std::pair{0, "0"}, std::pair{10, "10"}, std::pair{1230, "1230"}, std::pair{100000, "100000"}}) {
    game.Score = score;
    game.ShowScore();
    EXPECT_EQ(board.scoreText, text);
  }
}

TEST_F(RulesTest, EachFrogShortensTheTickToNinetyFivePercentDownToOneMillisecond) {
  const std::vector<std::uint32_t> expected = {190, 180, 171, 162, 153, 145, 137, 130, 123, 116, 110, 104, 98, 93, 88,
                                               83,  78,  74,  70,  66,  62,  58,  55,  52,  49,  46,  43,  40, 38, 36,
                                               34,  32,  30,  28,  26,  24,  22,  20,  19,  18};
  // Each interval is 95 % of the last, rounded down: 200 gives 190, then 180.5 becomes 180.
  game.TimerSnake.SetInterval(200);
  game.TimerSnake.SetEnabled(true);
  std::vector<std::uint32_t> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    game.SpeedUp();
    seen.push_back(game.TimerSnake.Interval());
  }
  EXPECT_EQ(seen, expected);
  // From here rounding down takes off exactly 1 each time: 95 % of 18 is 17.1, of 2 is 1.9. From 1
  // it would give 0, so a lower limit has to hold there.
  for (std::uint32_t next = 17; next >= 1; --next) {
    game.SpeedUp();
    ASSERT_EQ(game.TimerSnake.Interval(), next);
  }
  // From 1 ms on the tick keeps its pace instead of stopping: the game never freezes.
  for (int frog = 0; frog < 5; ++frog) game.SpeedUp();
  EXPECT_EQ(game.TimerSnake.Interval(), 1u);
  EXPECT_TRUE(game.TimerSnake.Enabled());
}

TEST_F(RulesTest, SpeedUpRestartsTheTickSoTheNextOneComesAFullNewIntervalLater) {
  std::vector<std::uint64_t> ticks;
  game.TimerSnake.SetOnTimer([&] { ticks.push_back(clock.now()); });
  game.TimerSnake.SetInterval(200);
  game.TimerSnake.SetEnabled(true);
  clock.advance(350);  // a tick at 200; the frog is eaten at 350
  // The tick due at 400 is dropped. The new interval of 190 counts from 350, giving 540 and 730;
  // the one after, at 920, lies past the clock's final 750.
  game.SpeedUp();
  clock.advance(400);
  EXPECT_EQ(ticks, (std::vector<std::uint64_t>{200, 540, 730}));
}

}  // namespace
}  // namespace game::testing
