// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite set as the program loads it from its own resources.
#include "game/uPictures.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/resources.h"

namespace game {
namespace {

TEST(Pictures, TheSetIsMadeOnceAndHoldsEveryPictureAtItsSize) {
  const TPictures& set = CreatePictures();
  EXPECT_EQ(Pictures, &set);
  EXPECT_EQ(&CreatePictures(), &set);
  const platform::Bitmap* snake[] = {&set.HeadUp,   &set.HeadDown, &set.HeadLeft,  &set.HeadRight,
                                     &set.BodyUp,   &set.BodyDown, &set.BodyLeft,  &set.BodyRight,
                                     &set.BackUp,   &set.BackDown, &set.BackLeft,  &set.BackRight};
  for (const platform::Bitmap* picture : snake) {
    EXPECT_EQ(picture->width(), 32);
    EXPECT_EQ(picture->height(), 32);
  }
  EXPECT_EQ(set.Frog.width(), 32);
  EXPECT_EQ(set.Frog.height(), 26);
}

TEST(Pictures, EachSpriteIsTheResourceOfItsNameInItsOwnMemberInDeclarationOrder) {
  const TPictures& set = CreatePictures();
  std::uintptr_t previous = 0;
  for (std::size_t at = 0; at < kSpriteCount; ++at) {
    const Sprite sprite = static_cast<Sprite>(at);
    const platform::Bitmap& picture = set.Of(sprite);
    EXPECT_EQ(picture, platform::loadBitmapResource(spriteName(sprite))) << spriteName(sprite);
    // Members lie in declaration order: the sprites' order is theirs.
    const auto address = reinterpret_cast<std::uintptr_t>(&picture);
    EXPECT_GT(address, previous) << spriteName(sprite);
    previous = address;
  }
  EXPECT_EQ(&set.Of(Sprite::HeadUp), &set.HeadUp);
  EXPECT_EQ(&set.Of(Sprite::Frog), &set.Frog);
  // No two sprites are the same picture.
  for (std::size_t a = 0; a < kSpriteCount; ++a) {
    for (std::size_t b = a + 1; b < kSpriteCount; ++b) {
      EXPECT_NE(set.Of(static_cast<Sprite>(a)), set.Of(static_cast<Sprite>(b)))
          << spriteName(static_cast<Sprite>(a)) << " and " << spriteName(static_cast<Sprite>(b));
    }
  }
}

}  // namespace
}  // namespace game
