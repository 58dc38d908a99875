// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BoardPicture: what each cell of the board shows, taken from a board game as it stands. A cell
// lists its pictures in drawing order, each drawn over the ones before: the frog first, then the
// segments on the cell from the head towards the tail, so that of two segments on one cell the
// one nearer the tail is seen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/board_game.h"
#include "game/constants.h"
#include "platform/core/bitmap.h"

namespace game {

class BoardPicture final {
 public:
  BoardPicture();

  // Takes what every cell shows from the game: the frog's cell and each segment's cell and
  // picture. Taken anew before each paint of the board; a cell's pictures are then found without
  // looking through the whole snake, as the board paints all its cells at every tick. The
  // pictures are the sprite set's and the segments' own, and are valid as long as they are.
  void Take(const BoardGame& game);

  // Calls show(picture), a const platform::Bitmap&, for each picture on that cell, in drawing
  // order; nothing before the first Take. A cell off the board holds no segment: a head gone
  // through the wall is on no cell.
  template <class Show>
  void EachPictureOn(std::int32_t col, std::int32_t row, Show&& show) const {
    if (frog_ != nullptr && col == frogCol_ && row == frogRow_) show(*frog_);
    if (col < 0 || col >= kBoardColumns || row < 0 || row >= kBoardRows) return;
    for (std::int32_t at = firstOnCell_[static_cast<std::size_t>(row * kBoardColumns + col)]; at >= 0;
         at = segments_[static_cast<std::size_t>(at)].nextOnCell) {
      show(*segments_[static_cast<std::size_t>(at)].picture);
    }
  }

 private:
  struct SegmentShown {
    const platform::Bitmap* picture;
    // The next segment in the snake's order on the same cell; -1: none.
    std::int32_t nextOnCell;
  };

  std::int32_t frogCol_ = -1;
  std::int32_t frogRow_ = -1;
  const platform::Bitmap* frog_ = nullptr;
  // The first segment on each cell in the snake's order, row by row; -1: none.
  std::array<std::int32_t, kBoardColumns * kBoardRows> firstOnCell_;
  // In the snake's order, head first.
  std::vector<SegmentShown> segments_;
};

}  // namespace game
