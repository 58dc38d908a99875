// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A build whose sprite resources are broken: the set is not made and the error names the
// resource. Built twice, once with GRENOUILLE missing and once with BODYUP cut short.
#include <gtest/gtest.h>

#include <string>

#include "fake_board.h"
#include "game/uPictures.h"
#include "platform/core/errors.h"

namespace game {
namespace {

TEST(BrokenPictures, TheSetIsNotMadeAndTheErrorNamesTheResource) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      CreatePictures();
      FAIL() << "the sprite set was made";
    } catch (const platform::Exception& error) {
      EXPECT_NE(std::string(error.what()).find(SERPENT_BROKEN_RESOURCE), std::string::npos) << error.what();
    }
    EXPECT_EQ(Pictures, nullptr);
  }
}

TEST(BrokenPictures, TheBoardsGameHalfCannotBeMadeWithoutThem) {
  testing::VirtualTime time;
  testing::FakeBoard board(time.clock);
  EXPECT_THROW(BoardGame game(board), platform::Exception);
}

}  // namespace
}  // namespace game
