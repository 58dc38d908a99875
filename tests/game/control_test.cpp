// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The course of a game in virtual time: the countdown, the ticks, steering, pausing, the end.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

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

// Arrows pressed within one tick and what the next three ticks make of them, for a snake moving
// right whose last accepted arrow is Right, so that Left is refused at first. The arrows are
// U, D, L and R; `steps` is the step before the first tick and after each of the three, `heads`
// the head's cell after each tick, counted from where it was at the presses.
struct QuickArrows {
  const char* keys;
  char lastArrow;
  const char* steps;
  Cell heads[3];
};
constexpr QuickArrows kQuickArrows[] = {
    {"RR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"RL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"DR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"DD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"DL", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"DU", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"UR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"UD", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"UL", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"UU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"RRR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RRD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"RRL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RRU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"RDR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RDD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"RDL", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"RDU", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"RLR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RLD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"RLL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RLU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"RUR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"RUD", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"RUL", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"RUU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"DRR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"DRD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"DRL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"DRU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"DDR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"DDD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"DDL", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"DDU", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"DLR", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"DLD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"DLL", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"DLU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"DUR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"DUD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"DUL", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"DUU", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LRR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LRD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LRL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LRU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"LDR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LDD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LDL", 'L', "DLLL", {{0, 1}, {-1, 1}, {-2, 1}}}, {"LDU", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LLR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LLD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"LLL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LLU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"LUR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"LUD", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"LUL", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"LUU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"URR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"URD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"URL", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"URU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"UDR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"UDD", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"UDL", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"UDU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"ULR", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"ULD", 'D', "DDDD", {{0, 1}, {0, 2}, {0, 3}}},
    {"ULL", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"ULU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"UUR", 'R', "RRRR", {{1, 0}, {2, 0}, {3, 0}}}, {"UUD", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
    {"UUL", 'L', "ULLL", {{0, -1}, {-1, -1}, {-2, -1}}}, {"UUU", 'U', "UUUU", {{0, -1}, {0, -2}, {0, -3}}},
};

// The table turned a quarter clockwise at a time holds for a snake moving down, left and up.
constexpr char kClockwise[] = "RDLU";
char turned(char arrow, int quarters) {
  return kClockwise[(std::string_view(kClockwise).find(arrow) + static_cast<std::size_t>(quarters)) % 4];
}
Cell turned(Cell cell, int quarters) {
  for (int quarter = 0; quarter < quarters; ++quarter) cell = {-cell.row, cell.col};
  return cell;
}
std::uint16_t keyOf(char arrow) {
  switch (arrow) {
    case 'U': return kKeyUp;
    case 'D': return kKeyDown;
    case 'L': return kKeyLeft;
    default: return kKeyRight;
  }
}
std::pair<std::int32_t, std::int32_t> stepOf(char arrow) {
  switch (arrow) {
    case 'U': return {0, -1};
    case 'D': return {0, 1};
    case 'L': return {-1, 0};
    default: return {1, 0};
  }
}

class QuickArrowsTest : public ControlTest {
 protected:
  // A new game steered to the middle of the board, moving straight the way of `arrow` with
  // that arrow the last accepted one: room for three ticks every way.
  void startMovingTowards(char arrow) {
    startGame();
    clock.advance(200 * 4);  // head on (8, 4)
    const std::vector<std::pair<char, int>> route = [&]() -> std::vector<std::pair<char, int>> {
      switch (arrow) {
        case 'R': return {{'D', 6}, {'R', 2}};           // to (10, 10)
        case 'D': return {{'D', 6}};                     // to (8, 10)
        case 'L': return {{'D', 6}, {'L', 2}};           // to (6, 10)
        default: return {{'D', 6}, {'L', 1}, {'U', 2}};  // to (7, 8)
      }
    }();
    for (const auto& [turn, ticks] : route) {
      press(keyOf(turn));
      clock.advance(200 * static_cast<std::uint64_t>(ticks));
    }
    ASSERT_EQ(game.LastArrow, keyOf(arrow));
    ASSERT_EQ(std::pair(game.DirCol, game.DirRow), stepOf(arrow));
  }
  void pressAll(const QuickArrows& row, int quarters) {
    for (const char* key = row.keys; *key != '\0'; ++key) press(keyOf(turned(*key, quarters)));
  }
  // The presses are done; the step, the last arrow and the next three ticks as the row says.
  void expectTicks(const QuickArrows& row, int quarters) {
    const Cell from = head();
    EXPECT_EQ(game.LastArrow, keyOf(turned(row.lastArrow, quarters)));
    EXPECT_EQ(std::pair(game.DirCol, game.DirRow), stepOf(turned(row.steps[0], quarters))) << "before the first tick";
    for (int tick = 0; tick < 3; ++tick) {
      clock.advance(200);
      const Cell moved = turned(row.heads[tick], quarters);
      EXPECT_EQ(head(), (Cell{from.col + moved.col, from.row + moved.row})) << "after tick " << tick + 1;
      EXPECT_EQ(std::pair(game.DirCol, game.DirRow), stepOf(turned(row.steps[tick + 1], quarters)))
          << "after tick " << tick + 1;
    }
    EXPECT_TRUE(running());
    EXPECT_TRUE(board.gameOversShown.empty());
  }
};

TEST_F(QuickArrowsTest, WithinOneTickTheyTurnAsTheTableSaysFromEveryDirection) {
  for (int quarters = 0; quarters < 4; ++quarters) {
    for (const QuickArrows& row : kQuickArrows) {
      SCOPED_TRACE(std::string("moving ") + turned('R', quarters) + ", the row of " + row.keys);
      startMovingTowards(turned('R', quarters));
      pressAll(row, quarters);
      expectTicks(row, quarters);
    }
  }
}

TEST_F(QuickArrowsTest, APauseBeforeTheTickKeepsWhatTheyDo) {
  for (const bool duringThePause : {false, true}) {
    for (int quarters = 0; quarters < 4; ++quarters) {
      for (const QuickArrows& row : kQuickArrows) {
        SCOPED_TRACE(std::string(duringThePause ? "pressed during a pause" : "pressed, then a pause") +
                     ", moving " + turned('R', quarters) + ", the row of " + row.keys);
        startMovingTowards(turned('R', quarters));
        const Cell from = head();
        if (duringThePause) press(kKeyP);
        pressAll(row, quarters);
        if (!duringThePause) press(kKeyP);
        clock.advance(5000);
        ASSERT_TRUE(paused());
        ASSERT_EQ(head(), from);
        press(kKeyP);
        expectTicks(row, quarters);
      }
    }
  }
}

TEST_F(QuickArrowsTest, ANewGameDropsAHeldArrowAndItsFirstArrowsTurnAsTheTableSays) {
  for (const QuickArrows& row : kQuickArrows) {
    SCOPED_TRACE(std::string("keys ") + row.keys + " at a new game");
    startGame();
    clock.advance(200);
    press(kKeyDown);
    press(kKeyLeft);  // held for the tick after next, when a new game comes first
    ASSERT_EQ(game.LastArrow, kKeyLeft);
    ASSERT_EQ(std::pair(game.DirCol, game.DirRow), std::pair(0, 1));
    startGame();
    ASSERT_EQ(head(), (Cell{4, 4}));
    pressAll(row, 0);
    expectTicks(row, 0);
  }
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
  EXPECT_TRUE(board.gameOversShown.empty());  // the window never came up
  EXPECT_EQ(board.modalsUp, 0);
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
