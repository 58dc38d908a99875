// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The snake: its segments, the starting snake, moving and the pictures segments take.
#include <gtest/gtest.h>

#include "game/constants.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using SnakeTest = GameTest;
using Cells = std::vector<Cell>;

TEST_F(SnakeTest, ANewSegmentShowsItsOwnCopyOfTheRightFacingPictureOfItsKind) {
  const struct {
    std::int32_t kind;
    const platform::Bitmap& sprite;
  } cases[] = {{skHead, pictures().HeadRight}, {skBody, pictures().BodyRight}, {skTail, pictures().BackRight}};
  for (const auto& c : cases) {
    // `Picture` is compared by address and `Image` by value: a new segment points at its own
    // bitmap, which merely equals the one in the sprite set.
    const TSnake fresh(c.kind, 7, 9);
    EXPECT_EQ(fresh.Kind, c.kind);
    EXPECT_EQ(fresh.Col, 7);
    EXPECT_EQ(fresh.Row, 9);
    EXPECT_EQ(fresh.Picture, &fresh.Image);
    EXPECT_EQ(fresh.Image, c.sprite) << "kind " << c.kind;
  }
  EXPECT_THROW(TSnake(4, 0, 0), std::invalid_argument);
}

TEST_F(SnakeTest, TheStartingSnakeLiesOnRowFourFacingRight) {
  // There is no segment list until a starting snake is made, and `segment()` and `cells()`
  // dereference it, so they may be called only after that.
  EXPECT_EQ(game.Segments, nullptr);
  game.MakeStartingSnake();
  EXPECT_EQ(cells(), (Cells{{4, 4}, {3, 4}, {2, 4}}));
  EXPECT_EQ(segment(0).Kind, skHead);
  EXPECT_EQ(segment(1).Kind, skBody);
  EXPECT_EQ(segment(2).Kind, skTail);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(segment(i).Picture, &segment(i).Image);
}

TEST_F(SnakeTest, OneMoveRightAdvancesEverySegmentAndGivesThemTheSpriteSetsPictures) {
  game.MakeStartingSnake();
  game.MoveSnake(1, 0);
  EXPECT_EQ(cells(), (Cells{{5, 4}, {4, 4}, {3, 4}}));
  // The first move turns the pointers from the segments' own images to the shared bitmaps of the
  // sprite set, hence the comparison by address.
  EXPECT_EQ(segment(0).Picture, &pictures().HeadRight);
  EXPECT_EQ(segment(1).Picture, &pictures().BodyRight);
  EXPECT_EQ(segment(2).Picture, &pictures().BackRight);
}

TEST_F(SnakeTest, ThreeMovesUpTurnTheSnakePieceByPiece) {
  game.MakeStartingSnake();
  const TPictures& p = pictures();
  const struct {
    Cells cells;
    const platform::Bitmap* body;
    const platform::Bitmap* tail;
  } afterMove[] = {
      {{{4, 3}, {4, 4}, {3, 4}}, &p.BodyRight, &p.BackRight},
      {{{4, 2}, {4, 3}, {4, 4}}, &p.BodyUp, &p.BackRight},
      {{{4, 1}, {4, 2}, {4, 3}}, &p.BodyUp, &p.BackUp},
  };
  // Each piece is drawn for the step it has just made itself, not for the head's. On the first
  // move up the body still steps right, from (3, 4) to (4, 4); it goes up on the second move, and
  // the tail, one piece further back, on the third.
  for (std::size_t move = 0; move < std::size(afterMove); ++move) {
    game.MoveSnake(0, -1);
    SCOPED_TRACE("after move " + std::to_string(move + 1));
    EXPECT_EQ(cells(), afterMove[move].cells);
    EXPECT_EQ(segment(0).Picture, &p.HeadUp);
    EXPECT_EQ(segment(1).Picture, afterMove[move].body);
    EXPECT_EQ(segment(2).Picture, afterMove[move].tail);
  }
}

TEST_F(SnakeTest, TheHeadAlwaysFacesItsWayOfTravel) {
  game.MakeStartingSnake();
  const TPictures& p = pictures();
  const struct {
    std::int32_t col, row;
    const platform::Bitmap* head;
  } steps[] = {{0, 1, &p.HeadDown}, {-1, 0, &p.HeadLeft}, {0, -1, &p.HeadUp}, {1, 0, &p.HeadRight}};
  // The four steps go round a square and end on (4, 4) again. Each is at right angles to the one
  // before, so a picture left over from the last step would show.
  for (const auto& step : steps) {
    game.MoveSnake(step.col, step.row);
    EXPECT_EQ(segment(0).Picture, step.head);
  }
}

TEST_F(SnakeTest, OrientSegmentLooksAtTheColumnStepFirstAndIgnoresStepsItDoesNotKnow) {
  game.MakeStartingSnake();
  const TPictures& p = pictures();
  // The row step counts only when the column step is 0: (1, 5) faces right, and (2, -1) changes
  // nothing even though -1 alone would mean up.
  const struct {
    std::int32_t col, row;
    const platform::Bitmap *head, *body, *tail;  // null: unchanged
  } table[] = {
      {1, -1, &p.HeadRight, &p.BodyRight, &p.BackRight}, {1, 5, &p.HeadRight, &p.BodyRight, &p.BackRight},
      {-1, 1, &p.HeadLeft, &p.BodyLeft, &p.BackLeft},    {0, 1, &p.HeadDown, &p.BodyDown, &p.BackDown},
      {0, -1, &p.HeadUp, &p.BodyUp, &p.BackUp},          {2, -1, nullptr, nullptr, nullptr},
      {-2, 0, nullptr, nullptr, nullptr},                {0, 0, nullptr, nullptr, nullptr},
      {0, 2, nullptr, nullptr, nullptr},
  };
  for (const auto& row : table) {
    SCOPED_TRACE("step " + std::to_string(row.col) + ", " + std::to_string(row.row));
    // Every segment goes back to its own image first; otherwise a step that changes nothing could
    // not be told from one that sets the previous row's picture again.
    for (std::size_t i = 0; i < 3; ++i) segment(i).Picture = &segment(i).Image;
    for (std::size_t i = 0; i < 3; ++i) game.OrientSegment(row.col, row.row, i);
    EXPECT_EQ(segment(0).Picture, row.head ? row.head : &segment(0).Image);
    EXPECT_EQ(segment(1).Picture, row.body ? row.body : &segment(1).Image);
    EXPECT_EQ(segment(2).Picture, row.tail ? row.tail : &segment(2).Image);
  }
}

TEST_F(SnakeTest, MovingAnEmptyListOrALoneHead) {
  game.Segments = std::make_unique<TSegmentList>();
  game.MoveSnake(1, 0);
  EXPECT_TRUE(game.Segments->empty());

  game.Segments->push_back(std::make_unique<TSnake>(skHead, 0, 0));
  // A lone head has no piece behind it to pull along, so just its own cell changes.
  game.MoveSnake(0, 1);
  EXPECT_EQ(cells(), (Cells{{0, 1}}));
}

TEST_F(SnakeTest, TheHeadMovesOffTheBoardWithoutComplaint) {
  game.MakeStartingSnake();
  // Moving does not check the bounds; that is left to `HeadIsSafe()`. From column 4, 16 steps
  // reach 20, one past the last column. Below, 5 steps up from row 4 reach -1, with the tail two
  // cells behind on row 1.
  for (int i = 0; i < 16; ++i) game.MoveSnake(1, 0);
  EXPECT_EQ(segment(0).Col, 20);
  game.MakeStartingSnake();
  for (int i = 0; i < 5; ++i) game.MoveSnake(0, -1);
  EXPECT_EQ(segment(0).Row, -1);
  EXPECT_EQ(cells().back(), (Cell{4, 1}));
}

}  // namespace
}  // namespace game::testing
