// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board_picture.h"

#include "game/uPictures.h"

namespace game {

BoardPicture::BoardPicture() {
  firstOnCell_.fill(-1);
  // Room for a snake filling the board, so that taking the picture at each tick allocates nothing.
  segments_.reserve(firstOnCell_.size());
}

void BoardPicture::Take(const BoardGame& game) {
  frogCol_ = game.FrogCol;
  frogRow_ = game.FrogRow;
  frog_ = &Pictures->Frog;
  firstOnCell_.fill(-1);
  if (!game.Segments) {
    segments_.clear();
    return;
  }
  const TSegmentList& segments = *game.Segments;
  segments_.resize(segments.size());
  // From the tail forwards, each segment put first on its cell: each cell's list ends up in the
  // snake's order.
  for (std::size_t i = segments.size(); i-- > 0;) {
    const TSnake& segment = *segments[i];
    segments_[i].picture = segment.Picture;
    segments_[i].nextOnCell = -1;
    if (segment.Col < 0 || segment.Col >= kBoardColumns || segment.Row < 0 || segment.Row >= kBoardRows) continue;
    std::int32_t& first = firstOnCell_[static_cast<std::size_t>(segment.Row * kBoardColumns + segment.Col)];
    segments_[i].nextOnCell = first;
    first = static_cast<std::int32_t>(i);
  }
}

}  // namespace game
