// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TSnake: one segment of the snake, with its kind, its cell and the picture drawn for it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/bitmap.h"

namespace game {

class TSnake {
 public:
  // Loads the segment's own right-facing picture of its kind ("HEADRIGHT", "BODYRIGHT" or
  // "BACKRIGHT") and draws that until the segment is first re-oriented. Throws
  // std::invalid_argument for a kind other than skHead, skBody and skTail.
  TSnake(std::int32_t Kind, std::int32_t Col, std::int32_t Row);
  TSnake(const TSnake&) = delete;
  TSnake& operator=(const TSnake&) = delete;

  // The segment's own copy of its starting picture.
  const platform::Bitmap Image;
  std::int32_t Col;
  std::int32_t Row;
  // Drawn for the segment; never owned: Image at first, then a member of Pictures.
  const platform::Bitmap* Picture;
  const std::int32_t Kind;
};

// Head first, tail last; owns its segments.
using TSegmentList = std::vector<std::unique_ptr<TSnake>>;

}  // namespace game
