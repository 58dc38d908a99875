// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite set: the thirteen pictures the board is drawn from, loaded once from the
// program's bitmap resources and shared by every segment.
#pragma once

#include "game/sprite_names.h"
#include "platform/core/bitmap.h"

namespace game {

class TPictures {
 public:
  // Loads the members in declaration order; throws EResNotFound or EInvalidGraphic at the
  // first resource that is missing or unreadable, leaving the rest unloaded.
  TPictures();
  TPictures(const TPictures&) = delete;
  TPictures& operator=(const TPictures&) = delete;

  // The member that holds that sprite.
  const platform::Bitmap& Of(Sprite sprite) const;

  const platform::Bitmap HeadUp;
  const platform::Bitmap HeadDown;
  const platform::Bitmap HeadLeft;
  const platform::Bitmap HeadRight;
  const platform::Bitmap BodyUp;
  const platform::Bitmap BodyDown;
  const platform::Bitmap BodyLeft;
  const platform::Bitmap BodyRight;
  const platform::Bitmap BackUp;
  const platform::Bitmap BackDown;
  const platform::Bitmap BackLeft;
  const platform::Bitmap BackRight;
  const platform::Bitmap Frog;
};

// The program-wide sprite set: null until CreatePictures() has made it.
inline const TPictures* Pictures = nullptr;

// Makes the one sprite set and sets Pictures; once made, later calls return the same set.
// Throws as TPictures() does, leaving Pictures null.
const TPictures& CreatePictures();

}  // namespace game
