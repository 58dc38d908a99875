// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/uPictures.h"

#include <array>
#include <memory>

#include "game/sprite_names.h"
#include "platform/core/resources.h"

namespace game {

namespace {

// Loads the thirteen pictures by resource name and hands out one shared set of them.
// CreatePictures() builds the set on its first call, and the constructor fetches each member
// through load(), so one failing resource abandons the whole set. Of() then turns a sprite value
// into the member that holds it.
platform::Bitmap load(Sprite sprite) { return platform::loadBitmapResource(spriteName(sprite)); }

}  // namespace

TPictures::TPictures()
    : HeadUp(load(Sprite::HeadUp)),
      HeadDown(load(Sprite::HeadDown)),
      HeadLeft(load(Sprite::HeadLeft)),
      HeadRight(load(Sprite::HeadRight)),
      BodyUp(load(Sprite::BodyUp)),
      BodyDown(load(Sprite::BodyDown)),
      BodyLeft(load(Sprite::BodyLeft)),
      BodyRight(load(Sprite::BodyRight)),
      BackUp(load(Sprite::BackUp)),
      BackDown(load(Sprite::BackDown)),
      BackLeft(load(Sprite::BackLeft)),
      BackRight(load(Sprite::BackRight)),
      Frog(load(Sprite::Frog)) {}

const platform::Bitmap& TPictures::Of(Sprite sprite) const {
  // In member order, as the sprites are listed.
  static constexpr std::array<const platform::Bitmap TPictures::*, kSpriteCount> kMembers{
      &TPictures::HeadUp, &TPictures::HeadDown, &TPictures::HeadLeft, &TPictures::HeadRight,
      &TPictures::BodyUp, &TPictures::BodyDown, &TPictures::BodyLeft, &TPictures::BodyRight,
      &TPictures::BackUp, &TPictures::BackDown, &TPictures::BackLeft, &TPictures::BackRight,
      &TPictures::Frog};
  // The enumerator's value is the index, so kMembers must follow the order of Sprite: BodyLeft is
  // 6 and picks the seventh entry.
  return this->*kMembers[static_cast<std::size_t>(sprite)];
}

const TPictures& CreatePictures() {
  // Lives until the program ends: segments keep references to its pictures.
  static std::unique_ptr<const TPictures> instance;
  if (!instance) {
    // If the constructor throws, instance stays empty, so the next call tries the load again.
    instance = std::make_unique<const TPictures>();
    Pictures = instance.get();
  }
  return *instance;
}

}  // namespace game
