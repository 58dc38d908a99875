// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A path through all 400 cells of the board that closes on itself: along row 0 to the right,
// back and forth through columns 1 to 19 of rows 1 to 19, then up column 0. The starting snake
// already lies on it, heading its way, so a snake steered along it grows to fill the whole
// board and then runs round for ever without biting itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

#include "game/board_game.h"
#include "game/constants.h"
#include "platform/core/key_codes.h"

namespace bench {

struct Step {
  std::int32_t col;
  std::int32_t row;
};

constexpr Step serpentineStep(std::int32_t col, std::int32_t row) {
  constexpr std::int32_t last = game::kBoardColumns - 1;
  if (row == 0) return col < last ? Step{1, 0} : Step{0, 1};
  if (col == 0) return {0, -1};
  if (row % 2 == 1) {  // right to left; the last row runs on into column 0
    if (col > 1 || row == game::kBoardRows - 1) return {-1, 0};
    return {0, 1};
  }
  return col < last ? Step{1, 0} : Step{0, 1};
}

constexpr std::uint16_t arrowFor(Step step) {
  if (step.col == 1) return platform::kKeyRight;
  if (step.col == -1) return platform::kKeyLeft;
  return step.row == 1 ? platform::kKeyDown : platform::kKeyUp;
}

// Presses the arrow that keeps the head on the path, as a player would.
inline void steerAlongSerpentine(game::BoardGame& board) {
  const game::TSnake& head = *board.Segments->front();
  const Step step = serpentineStep(head.Col, head.Row);
  if (step.col != board.DirCol || step.row != board.DirRow) board.FormKeyDown(arrowFor(step));
}

// Grows a game's snake to `length` segments through the game's own operations: a new piece
// at the tail, then a step along the path, which leaves every segment on a cell of its own.
inline void growAlongSerpentine(game::BoardGame& board, std::size_t length) {
  while (board.Segments->size() < length) {
    board.GrowSnake();
    steerAlongSerpentine(board);
    board.MoveSnake(board.DirCol, board.DirRow);
  }
}

// Whether every segment has a cell of its own and the head is safe.
inline bool segmentsAreApart(const game::BoardGame& board) {
  std::set<std::pair<std::int32_t, std::int32_t>> cells;
  for (const auto& segment : *board.Segments) cells.emplace(segment->Col, segment->Row);
  return cells.size() == board.Segments->size() && board.HeadIsSafe();
}

}  // namespace bench
