// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A build whose "SCORE" resource is broken: the default table is not made and the error names
// the resource. Built with the resource missing, with four lines in it, and with a name in it that
// is not ASCII.
#include <gtest/gtest.h>

#include <string>

#include "game/best_scores.h"
#include "platform/core/errors.h"

namespace game {
namespace {

TEST(BrokenScoreResource, TheDefaultTableIsNotMadeAndTheErrorNamesTheResource) {
  try {
    BestScores::Default();
    FAIL() << "the default table was made";
  } catch (const SERPENT_EXPECTED_ERROR& error) {
    EXPECT_NE(std::string(error.what()).find("SCORE"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace game
