// The course of a game in virtual time: the countdown, the ticks, steering, pausing, the end.
#include <gtest/gtest.h>

#include "game/constants.h"
#include "game_fixture.h"
#include "platform/core/errors.h"
#include "platform/core/key_codes.h"

namespace game::testing {
namespace {

using platform::kKeyDown, platform::kKeyEscape, platform::kKeyLeft, platform::kKeyP, platform::kKeyRight, platform::kKeyUp;

using Cells = std::vector<Cell>;
using Times = std::vector<std::uint64_t>;

class ControlTest : public GameTest {
 protected:
  // Chooses "Nouvelle partie" and lets the countdown run out; the frog is then moved out of
  // the way of a snake that keeps to row 4.
  void startGame() {
    platform::dispatch([&] { game.Nouveau1Click(); });
    game.FrogCol = 0;
    game.FrogRow = 18;
  }
  void press(std::uint16_t key) {
    platform::dispatch([&] { game.FormKeyDown(key); });
  }
  Cell head() const { return {(*game.Segments)[0]->Col, (*game.Segments)[0]->Row}; }
  Times frameTimes() const {
    Times times;
    for (const Frame& frame : board.frames) times.push_back(frame.time);
    return times;
  }
  bool running() const { return game.TimerSnake.Enabled() && !game.TimerPause.Enabled(); }
  bool paused() const { return !game.TimerSnake.Enabled() && game.TimerPause.Enabled(); }
  bool stopped() const { return !game.TimerSnake.Enabled() && !game.TimerPause.Enabled(); }
};

TEST_F(ControlTest, BeforeTheFirstGameNothingIsShownAndNothingTicks) {
  EXPECT_EQ(game.Segments, nullptr);
  EXPECT_TRUE(stopped());
  EXPECT_EQ(game.TimerSnake.Interval(), 200u);
  EXPECT_EQ(game.TimerPause.Interval(), 1000u);
  clock.advance(10'000);
  EXPECT_TRUE(board.frames.empty());
  EXPECT_EQ(clock.armedCount(), 0u);
}

TEST_F(ControlTest, AWholeGameFromTheCountdownToTheWall) {
  startGame();
  EXPECT_EQ(board.countdownsClosed, (Times{3000}));
  EXPECT_EQ(clock.now(), 3000u);
  EXPECT_TRUE(running());
  EXPECT_TRUE(board.gridShown);
  EXPECT_TRUE(board.scorePanelShown);
  EXPECT_EQ(board.scoreText, "0");
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(cells(), (Cells{{4, 4}, {3, 4}, {2, 4}}));
  EXPECT_EQ(std::pair(game.DirCol, game.DirRow), std::pair(1, 0));
  EXPECT_EQ(game.LastArrow, kKeyRight);

  // The first tick repaints the starting snake; its first move shows at the second, 400 ms
  // after the countdown closed: the display runs one tick behind the model.
  clock.advance(400);
  ASSERT_EQ(frameTimes(), (Times{3200, 3400}));
  EXPECT_EQ(board.frames[0].snake, (Cells{{4, 4}, {3, 4}, {2, 4}}));
  EXPECT_EQ(board.frames[1].snake, (Cells{{5, 4}, {4, 4}, {3, 4}}));

  // Moving right from column 6, the sixteenth move takes the head off the board at 6200.
  clock.advance(2800 - 1);
  EXPECT_TRUE(board.gameOversShown.empty());
  clock.advance(1);
  EXPECT_EQ(board.gameOversShown, (Times{6200}));
  EXPECT_EQ(board.frames.back().snake.front(), (Cell{19, 4}));  // never the head off the board
  EXPECT_EQ(board.frames.size(), 16u);
  EXPECT_EQ(clock.now(), 8200u);  // the game-over window's two seconds

  // Over: the finished snake stays, the grid is hidden, the panel keeps the score.
  EXPECT_FALSE(board.gridShown);
  EXPECT_TRUE(board.scorePanelShown);
  EXPECT_TRUE(stopped());
  EXPECT_EQ(head(), (Cell{20, 4}));
  clock.advance(10'000);
  EXPECT_EQ(board.frames.size(), 16u);
  EXPECT_TRUE(reported.empty());
}

TEST_F(ControlTest, AFrogScoresAtOnceAndTheNextTickComesOneNewShorterIntervalLater) {
  startGame();
  game.FrogCol = 6;
  game.FrogRow = 4;
  clock.advance(400);  // the second move, at 3400, takes the head onto the frog
  EXPECT_EQ(game.Score, 10);
  EXPECT_EQ(board.scoreText, "10");
  EXPECT_EQ(game.TimerSnake.Interval(), 190u);
  EXPECT_EQ(game.Segments->size(), 4u);
  const Cell newFrog{game.FrogCol, game.FrogRow};

  clock.advance(189);
  EXPECT_EQ(board.frames.size(), 2u);
  clock.advance(1);
  ASSERT_EQ(frameTimes(), (Times{3200, 3400, 3590}));
  EXPECT_EQ(board.frames[2].snake, (Cells{{6, 4}, {5, 4}, {4, 4}, {4, 4}}));
  EXPECT_EQ(board.frames[2].frog, newFrog);
}

TEST_F(ControlTest, AFrogPlacedUnderTheHeadIsNotEatenWhereItLies) {
  startGame();
  clock.advance(200);  // head on (5, 4)
  game.FrogCol = 5;
  game.FrogRow = 4;
  clock.advance(200);
  EXPECT_EQ(game.Score, 0);
  press(kKeyUp);
  clock.advance(200);  // (6, 3)
  press(kKeyLeft);
  clock.advance(200);  // (5, 3)
  press(kKeyDown);
  clock.advance(200);  // (5, 4): onto the frog on a later tick
  EXPECT_EQ(game.Score, 10);
}

TEST_F(ControlTest, EveryGameStartsAtTwoHundredMillisecondsWithTheScoreAtZero) {
  startGame();
  for (int frog = 0; frog < 3; ++frog) {
    game.FrogCol = head().col + 1;
    game.FrogRow = 4;
    clock.fireNext();
  }
  ASSERT_EQ(game.Score, 30);
  ASSERT_EQ(game.TimerSnake.Interval(), 171u);
  clock.runUntil([&] { return board.gameOversShown.size() == 1 && board.modalsUp == 0; });

  startGame();
  EXPECT_EQ(game.TimerSnake.Interval(), 200u);
  EXPECT_EQ(game.Score, 0);
  EXPECT_EQ(board.scoreText, "0");
  EXPECT_EQ(cells(), (Cells{{4, 4}, {3, 4}, {2, 4}}));
  const std::uint64_t started = clock.now();
  clock.advance(200);
  EXPECT_EQ(board.frames.back().time, started + 200);
}

TEST_F(ControlTest, TheReversalGuardRefusesTheArrowOppositeTheLastAcceptedOne) {
  const struct {
    std::vector<std::uint16_t> turns;  // accepted one by one, a tick after each
    std::uint16_t key;
    bool accepted;
  } table[] = {
      {{kKeyRight}, kKeyLeft, false},          {{kKeyRight}, kKeyRight, true},        {{kKeyRight}, kKeyUp, true},
      {{kKeyUp}, kKeyDown, false},             {{kKeyUp}, kKeyUp, true},              {{kKeyUp}, kKeyLeft, true},
      {{kKeyDown}, kKeyUp, false},             {{kKeyDown}, kKeyDown, true},          {{kKeyDown}, kKeyRight, true},
      {{kKeyUp, kKeyLeft}, kKeyRight, false},  {{kKeyUp, kKeyLeft}, kKeyLeft, true},  {{kKeyUp, kKeyLeft}, kKeyDown, true},
  };
  for (const auto& row : table) {
    SCOPED_TRACE("after " + std::to_string(row.turns.back()) + ", key " + std::to_string(row.key));
    startGame();
    clock.advance(200 * 4);  // head on (8, 4), room to turn every way
    for (std::uint16_t turn : row.turns) {
      press(turn);
      clock.advance(200);
    }
    ASSERT_EQ(game.LastArrow, row.turns.back());
    const std::pair before(game.DirCol, game.DirRow);
    press(row.key);
    EXPECT_EQ(game.LastArrow, row.accepted ? row.key : row.turns.back());
    if (!row.accepted || row.key == row.turns.back()) {
      EXPECT_EQ(std::pair(game.DirCol, game.DirRow), before);
    }
  }
}

TEST_F(ControlTest, TheLastArrowAndNotTheLastMoveIsWhatTheGuardLooksAt) {
  startGame();
  clock.advance(200);
  press(kKeyUp);  // accepted, no tick yet: the snake still moves right
  press(kKeyDown);
  EXPECT_EQ(game.LastArrow, kKeyUp);
  EXPECT_EQ(std::pair(game.DirCol, game.DirRow), std::pair(0, -1));
  press(kKeyRight);  // back to the way it goes: accepted
  EXPECT_EQ(game.LastArrow, kKeyRight);
  EXPECT_EQ(std::pair(game.DirCol, game.DirRow), std::pair(1, 0));
}

TEST_F(ControlTest, TwoArrowsBetweenTwoTicksNoLongerTurnTheSnakeBackIntoItself) {
  startGame();
  clock.advance(200);  // head (5, 4), moving right
  press(kKeyUp);
  press(kKeyLeft);  // would take the head straight back onto the piece behind it
  EXPECT_EQ(game.LastArrow, kKeyUp);
  clock.advance(200);
  EXPECT_EQ(head(), (Cell{5, 3}));
  EXPECT_TRUE(running());
  press(kKeyLeft);  // now a plain turn
  clock.advance(200);
  EXPECT_EQ(head(), (Cell{4, 3}));
}

TEST_F(ControlTest, ArrowsPressedDuringAPauseActAfterTheResume) {
  startGame();
  clock.advance(200);
  press(kKeyP);
  press(kKeyDown);
  press(kKeyLeft);  // refused: it would turn back onto the body
  clock.advance(5000);
  EXPECT_EQ(head(), (Cell{5, 4}));
  press(kKeyP);
  clock.advance(200);
  EXPECT_EQ(head(), (Cell{5, 5}));
}

TEST_F(ControlTest, PauseStopsTheTicksAtOnceAndBlinksTheLabelASecondAtATime) {
  startGame();
  clock.advance(300);  // ticks at 3200; paused at 3300
  press(kKeyP);
  EXPECT_TRUE(paused());
  const std::vector<std::pair<std::uint64_t, bool>> blink = {
      {999, false}, {1000, true}, {1999, true}, {2000, false}, {2999, false}, {3000, true}, {4000, false}};
  std::uint64_t at = 0;
  for (const auto& [time, shown] : blink) {
    clock.advance(time - at);
    at = time;
    EXPECT_EQ(board.pauseLabelShown, shown) << time << " ms into the pause";
  }
  EXPECT_EQ(board.frames.size(), 1u);

  clock.advance(500);
  press(kKeyP);
  press(kKeyP);  // P held down: every repeat toggles, here back to a fresh pause...
  EXPECT_TRUE(paused());
  clock.advance(1000);
  EXPECT_TRUE(board.pauseLabelShown);
  press(kKeyP);  // ...and the resume hides the label at once
  EXPECT_FALSE(board.pauseLabelShown);
  EXPECT_TRUE(running());
  const std::uint64_t resumed = clock.now();
  clock.advance(199);
  EXPECT_EQ(board.frames.size(), 1u);
  clock.advance(1);
  EXPECT_EQ(board.frames.back().time, resumed + 200);
}

TEST_F(ControlTest, POutsideARunningOrPausedGameDoesNothing) {
  press(kKeyP);
  EXPECT_TRUE(stopped());
  startGame();
  clock.runUntil([&] { return !board.gameOversShown.empty() && board.modalsUp == 0; });
  press(kKeyP);
  EXPECT_TRUE(stopped());
  EXPECT_EQ(clock.armedCount(), 0u);
}

TEST_F(ControlTest, EscClosesTheBoardInEveryState) {
  press(kKeyEscape);
  EXPECT_EQ(board.closeRequests, 1);
  startGame();
  press(kKeyEscape);
  EXPECT_EQ(board.closeRequests, 2);
  press(kKeyP);
  press(kKeyEscape);
  EXPECT_EQ(board.closeRequests, 3);
  press(kKeyP);
  clock.runUntil([&] { return !board.gameOversShown.empty() && board.modalsUp == 0; });
  press(kKeyEscape);
  EXPECT_EQ(board.closeRequests, 4);
}

TEST_F(ControlTest, OtherKeysDoNothing) {
  startGame();
  clock.advance(200);
  for (int key = 0; key < 256; ++key) {
    if (key == kKeyEscape || key == kKeyP || (key >= kKeyLeft && key <= kKeyDown)) continue;
    press(static_cast<std::uint16_t>(key));
  }
  EXPECT_EQ(board.closeRequests, 0);
  EXPECT_TRUE(running());
  EXPECT_EQ(game.LastArrow, kKeyRight);
  EXPECT_EQ(std::pair(game.DirCol, game.DirRow), std::pair(1, 0));
}

TEST_F(ControlTest, ANewGameStopsTheOldOneBeforeItsCountdown) {
  startGame();
  clock.advance(400);
  const std::size_t framesBefore = board.frames.size();
  startGame();
  EXPECT_EQ(board.frames.size(), framesBefore);  // no tick behind the countdown
  EXPECT_EQ(cells(), (Cells{{4, 4}, {3, 4}, {2, 4}}));

  press(kKeyP);
  clock.advance(1000);
  ASSERT_TRUE(board.pauseLabelShown);
  startGame();
  EXPECT_FALSE(board.pauseLabelShown);
  EXPECT_TRUE(running());
  clock.advance(3000);
  EXPECT_FALSE(board.pauseLabelShown);  // the old blink is gone
}

TEST_F(ControlTest, AModalWindowOverTheBoardDoesNotPauseTheGame) {
  startGame();
  board.runModal(1000, 5);  // a help window held open for five seconds
  EXPECT_EQ(board.gameOversShown.size(), 1u);  // the snake hit the wall behind it
  EXPECT_EQ(board.gameOversShown.front(), 6200u);
}

TEST_F(ControlTest, WithNoTimerForTheCountdownNoGameStartsAndTheBoardStaysAsItWas) {
  clock.refuseArms(1);
  startGame();
  EXPECT_EQ(reported, (std::vector<std::string>{"Pas assez de timers disponibles"}));
  EXPECT_EQ(game.Segments, nullptr);
  EXPECT_TRUE(stopped());
  EXPECT_FALSE(board.gridShown);

  // During a game, the game goes on.
  startGame();
  clock.advance(200);
  clock.refuseArms(1);
  startGame();
  EXPECT_EQ(reported.size(), 2u);
  EXPECT_TRUE(running());
  EXPECT_TRUE(board.gridShown);
  clock.advance(200);
  EXPECT_EQ(head(), (Cell{6, 4}));
  startGame();  // and the next one plays
  EXPECT_EQ(cells(), (Cells{{4, 4}, {3, 4}, {2, 4}}));
}

TEST_F(ControlTest, WithNoTimerForTheGameOverWindowTheBoardStaysEnded) {
  startGame();
  clock.advance(200 * 15);  // one tick before the wall
  clock.refuseArms(1);
  clock.advance(200);
  EXPECT_EQ(reported, (std::vector<std::string>{"Pas assez de timers disponibles"}));
  EXPECT_TRUE(board.gameOversShown.empty() || board.modalsUp == 0);
  EXPECT_TRUE(stopped());
  EXPECT_FALSE(board.gridShown);
  EXPECT_TRUE(board.scorePanelShown);
  startGame();
  EXPECT_TRUE(running());
}

TEST_F(ControlTest, AnErrorInATickSkipsTheRestOfThatTickAndTheTicksGoOn) {
  startGame();
  board.failNextRefresh = true;
  clock.advance(200);
  EXPECT_EQ(reported, (std::vector<std::string>{"repaint failed"}));
  EXPECT_EQ(head(), (Cell{4, 4}));  // no move on the failed tick
  clock.advance(200);
  EXPECT_EQ(head(), (Cell{5, 4}));
  EXPECT_TRUE(running());
}

TEST_F(ControlTest, ClosingTheBoardReleasesTheSnake) {
  startGame();
  game.FormClose();
  EXPECT_EQ(game.Segments, nullptr);
  clock.advance(1000);  // a tick that still comes finds no game
  EXPECT_TRUE(board.frames.empty());
}

}  // namespace
}  // namespace game::testing
