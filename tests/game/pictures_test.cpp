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
  const std::pair<const char*, const platform::Bitmap*> members[] = {
      {"HEADUP", &set.HeadUp},     {"HEADDOWN", &set.HeadDown}, {"HEADLEFT", &set.HeadLeft},
      {"HEADRIGHT", &set.HeadRight}, {"BODYUP", &set.BodyUp},   {"BODYDOWN", &set.BodyDown},
      {"BODYLEFT", &set.BodyLeft}, {"BODYRIGHT", &set.BodyRight}, {"BACKUP", &set.BackUp},
      {"BACKDOWN", &set.BackDown}, {"BACKLEFT", &set.BackLeft}, {"BACKRIGHT", &set.BackRight},
      {"GRENOUILLE", &set.Frog}};
  for (const auto& [name, picture] : members) {
    EXPECT_EQ(*picture, platform::loadBitmapResource(name)) << name;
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
