// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_state.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sstream>

#include "game/constants.h"
#include "platform/core/key_codes.h"
#include "platform/qt/drawing/draw_grid.h"
#include "ui/ufrmplateau.h"

namespace reliability {

namespace {

// isHidden() tells whether the widget itself is hidden, whatever the state of its parents, unlike
// isVisible(). A name that matches no child reads as not shown, so renaming a widget in the window
// changes the results here without an error.
bool shown(const Tfrmplateau& board, const char* name) {
  const auto* widget = board.findChild<const QWidget*>(name);
  return widget != nullptr && !widget->isHidden();
}

// With no modal window the name is empty, which matches neither of the windows playStateOf looks
// for.
QString modalName() {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal->objectName() : QString();
}

bool onBoard(const game::TSnake& segment) {
  return segment.Col >= 0 && segment.Col < game::kBoardColumns && segment.Row >= 0 && segment.Row < game::kBoardRows;
}

bool sameCell(const game::TSnake& a, const game::TSnake& b) { return a.Col == b.Col && a.Row == b.Row; }

// Cells that share an edge are at distance 1. A diagonal gives 2 and the same cell gives 0, so
// neither counts as neighbours.
bool neighbours(const game::TSnake& a, const game::TSnake& b) {
  return std::abs(a.Col - b.Col) + std::abs(a.Row - b.Row) == 1;
}

// The head's move in one tick. Rows grow downwards, so up is row -1.
struct Step {
  std::int32_t col;
  std::int32_t row;
  friend bool operator==(const Step&, const Step&) = default;
};

// A key that is not an arrow gives no step, and the callers then leave out what they check about
// the last arrow.
std::optional<Step> stepOfArrow(std::uint16_t key) {
  switch (key) {
    case platform::kKeyUp: return Step{0, -1};
    case platform::kKeyDown: return Step{0, 1};
    case platform::kKeyLeft: return Step{-1, 0};
    case platform::kKeyRight: return Step{1, 0};
    default: return std::nullopt;
  }
}

// Needs at least two segments; the callers check the length first. With the head at (4,4) and the
// neck at (3,4), the step (-1,0) lands on (3,4) and gives true.
bool ontoNeck(const game::TSegmentList& snake, Step step) {
  return snake[0]->Col + step.col == snake[1]->Col && snake[0]->Row + step.row == snake[1]->Row;
}

}  // namespace

// The names begin each line of brokenRules, and the fault injection test searches for one such
// line literally, "running: " included, so a change of wording here must be made there too.
const char* nameOf(PlayState state) {
  switch (state) {
    case PlayState::NoGame: return "no game";
    case PlayState::CountingDown: return "counting down";
    case PlayState::Running: return "running";
    case PlayState::Paused: return "paused";
    case PlayState::Ending: return "ending";
    case PlayState::Over: return "over";
    case PlayState::Closed: return "closed";
  }
  return "?";
}

std::uint32_t intervalAfter(int frogs) {
  // Worked out by hand, 95 % rounded down at each frog, rather than by the game's own
  // arithmetic: the 57th frog brings it to 1 ms, where it stays.
  static constexpr std::uint32_t kIntervals[] = {
      200, 190, 180, 171, 162, 153, 145, 137, 130, 123, 116, 110, 104, 98, 93, 88, 83, 78, 74, 70,
      66,  62,  58,  55,  52,  49,  46,  43,  40,  38,  36,  34,  32,  30, 28, 26, 24, 22, 20, 19,
      18,  17,  16,  15,  14,  13,  12,  11,  10,  9,   8,   7,   6,   5,  4,  3,  2,  1};
  const auto last = static_cast<int>(std::size(kIntervals)) - 1;
  // The number of frogs is the index: 3 frogs give 171, by way of 190 and 180. The clamp keeps the
  // index inside the table, so a negative count gives 200 and any count above 57 gives 1.
  return kIntervals[std::clamp(frogs, 0, last)];
}

// The order of the tests matters. The windows are looked at before the segments and timers,
// because a countdown or game over window stands over stopped timers, and the board alone would
// then read as over, or as having no game.
PlayState playStateOf(const Tfrmplateau& board) {
  if (!board.isVisible()) return PlayState::Closed;
  const QString modal = modalName();
  if (modal == QLatin1String("frmDepart")) return PlayState::CountingDown;
  if (modal == QLatin1String("frmGameOver")) return PlayState::Ending;
  const game::BoardGame& game = board.Game();
  if (!game.Segments) return PlayState::NoGame;
  // The tick is tested before the blink, so a board with both timers on reads as running, and
  // brokenRules then reports the blink as a broken rule.
  if (game.TimerSnake.Enabled()) return PlayState::Running;
  if (game.TimerPause.Enabled()) return PlayState::Paused;
  return PlayState::Over;
}

// Say the head is at (4,4), the neck at (3,4), the step is down and the last arrow is left. Left
// differs from the step and leads onto the neck, so it is held. Once the tick has moved the head
// to (4,5), left leads to (3,5) and is free to be taken.
bool arrowHeld(const Tfrmplateau& board) {
  const game::BoardGame& game = board.Game();
  const std::optional<Step> lastArrow = stepOfArrow(game.LastArrow);
  if (!game.Segments || game.Segments->size() < 2 || !lastArrow) return false;
  return *lastArrow != Step{game.DirCol, game.DirRow} && ontoNeck(*game.Segments, *lastArrow);
}

// Gathers the broken rules instead of stopping at the first. It returns early only where the later
// rules have nothing to read: on a closed board, without segments, or with fewer than three of
// them.
std::string brokenRules(const Tfrmplateau& board) {
  std::ostringstream broken;
  const game::BoardGame& game = board.Game();
  const PlayState state = playStateOf(board);
  const bool tick = game.TimerSnake.Enabled();
  const bool blink = game.TimerPause.Enabled();
  const bool grid = shown(board, "Grille");
  const bool panel = shown(board, "PaScore");
  const bool label = shown(board, "LaPause");
  const auto expect = [&](bool holds, const char* rule) {
    if (!holds) broken << nameOf(state) << ": " << rule << "\n";
  };
  // Adds the timers and the visible parts to the message, since these rules join several
  // conditions and the rule alone would not tell which one failed.
  const auto expectShown = [&](bool holds, const char* rule) {
    if (!holds) {
      broken << nameOf(state) << ": " << rule << " (tick " << tick << ", blink " << blink << ", grid " << grid
             << ", score " << panel << ", \"Pause\" " << label << ")\n";
    }
  };

  switch (state) {
    case PlayState::Closed:
      expect(!game.Segments, "the segments are released");
      return broken.str();
    case PlayState::NoGame:
      expectShown(!tick && !blink && !grid && !panel && !label, "timers stopped, nothing shown");
      break;
    case PlayState::CountingDown:
      expectShown(!tick && !blink && !label, "the old game stopped before the countdown");
      break;
    case PlayState::Running:
      expectShown(!blink && grid && panel && !label, "no blink, grid and score shown, no \"Pause\"");
      break;
    // The "Pause" label is not part of this rule because it blinks: either state is right,
    // depending on the moment.
    case PlayState::Paused:
      expectShown(grid && panel, "grid and score shown");
      break;
    case PlayState::Ending:
    case PlayState::Over:
      expectShown(!tick && !blink && !grid && panel && !label, "timers stopped, grid hidden, score shown");
      break;
  }
  expect(game.TimerPause.Interval() == game::kBlinkInterval, "the blink keeps its second");
  if (!game.Segments) return broken.str();

  const game::TSegmentList& snake = *game.Segments;
  const std::size_t length = snake.size();
  expect(length >= 3, "at least three segments");
  // The rules below read snake[1] and snake[2], and the number of frogs is the length minus three,
  // so a shorter list cannot go further.
  if (length < 3) return broken.str();
  expect(snake.front()->Kind == game::skHead, "the head first");
  expect(snake.back()->Kind == game::skTail, "the tail last");
  for (std::size_t i = 1; i + 1 < length; ++i) expect(snake[i]->Kind == game::skBody, "body pieces between");

  // In these states the head may lie off the board or on the body, as that is how a game ends. The
  // countdown is among them because the old snake can still be there beneath it.
  const bool finished = state == PlayState::Over || state == PlayState::Ending || state == PlayState::CountingDown;
  for (std::size_t i = 1; i < length; ++i) {
    // Only the last two segments may share a cell, as in (5,4), (4,4), (3,4), (3,4). The loop over
    // pairs below makes the same exception.
    const bool growthPair = i + 1 == length && sameCell(*snake[i - 1], *snake[i]);
    expect(neighbours(*snake[i - 1], *snake[i]) || growthPair, "each segment beside the one ahead of it");
    expect(onBoard(*snake[i]), "only the head leaves the board");
    for (std::size_t j = i + 1; j < length; ++j) {
      if (sameCell(*snake[i], *snake[j]) && !(j == i + 1 && j + 1 == length)) {
        expect(false, "no two segments on one cell but the growth pair");
      }
    }
  }
  const bool headOnBody = std::any_of(snake.begin() + 1, snake.end(), [&](const auto& s) { return sameCell(*snake[0], *s); });
  expect(finished || (onBoard(*snake[0]) && !headOnBody), "the head on the board and on no segment while the game goes on");

  // Steering: no tick can take the head straight back onto its neck, and the last accepted arrow
  // is either the step or, would it turn onto the neck, waiting for the tick after next.
  const Step step{game.DirCol, game.DirRow};
  expect(!ontoNeck(snake, step), "the step never leads the head back onto its neck");
  // Straight back onto its neck is the one move that lands the head on the segment behind that.
  expect(!sameCell(*snake[0], *snake[2]), "no tick has turned the head back onto its neck");
  if (const std::optional<Step> lastArrow = stepOfArrow(game.LastArrow)) {
    expect(*lastArrow == step || ontoNeck(snake, *lastArrow), "the last accepted arrow is the step, or it is held");
  }

  // The length alone gives the expected score and pace, from a starting snake of three. Five
  // segments mean 2 frogs, so twice kPointsPerFrog and an interval of 180.
  const int frogs = static_cast<int>(length) - 3;
  expect(game.Score == game::kPointsPerFrog * frogs, "ten points for each piece grown");
  const auto* score = board.findChild<const QLabel*>("LaScore");
  expect(score && score->text() == QString::number(game.Score), "the score label shows the score");
  expect(game.TimerSnake.Interval() == intervalAfter(frogs), "the tick's interval on its sequence");
  // The same bound holds for columns and rows, whatever the board's own dimensions. Row 18, where
  // the fixture's frogAside puts the frog, is the last one allowed.
  expect(game.FrogCol >= 0 && game.FrogCol < game::kFrogCells && game.FrogRow >= 0 && game.FrogRow < game::kFrogCells,
         "the frog in columns and rows 0 to 18");
  return broken.str();
}

}  // namespace reliability
