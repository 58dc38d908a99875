// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sprite set as the program loads it from its own resources.
#include "game/uPictures.h"

#include <gtest/gtest.h>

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

TEST(Pictures, EachMemberHoldsTheResourceOfItsName) {
  const TPictures& set = CreatePictures();
  // The members in their declaration order, which is the order the sprites are listed in.
  const std::pair<std::string_view, const platform::Bitmap*> members[] = {
      {spriteName(Sprite::HeadUp), &set.HeadUp},       {spriteName(Sprite::HeadDown), &set.HeadDown},
      {spriteName(Sprite::HeadLeft), &set.HeadLeft},   {spriteName(Sprite::HeadRight), &set.HeadRight},
      {spriteName(Sprite::BodyUp), &set.BodyUp},       {spriteName(Sprite::BodyDown), &set.BodyDown},
      {spriteName(Sprite::BodyLeft), &set.BodyLeft},   {spriteName(Sprite::BodyRight), &set.BodyRight},
      {spriteName(Sprite::BackUp), &set.BackUp},       {spriteName(Sprite::BackDown), &set.BackDown},
      {spriteName(Sprite::BackLeft), &set.BackLeft},   {spriteName(Sprite::BackRight), &set.BackRight},
      {spriteName(Sprite::Frog), &set.Frog}};
  for (std::size_t at = 0; at < std::size(members); ++at) {
    const auto& [name, picture] = members[at];
    EXPECT_EQ(*picture, platform::loadBitmapResource(name)) << name;
    EXPECT_EQ(&set.Of(static_cast<Sprite>(at)), picture) << name;
  }
  // No two members are the same picture.
  for (std::size_t a = 0; a < std::size(members); ++a) {
    for (std::size_t b = a + 1; b < std::size(members); ++b) {
      EXPECT_NE(*members[a].second, *members[b].second) << members[a].first << " and " << members[b].first;
    }
  }
}

}  // namespace
}  // namespace game
