// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A board's game half on a fake board and a virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_board.h"
#include "game/board_game.h"
#include "game/uPictures.h"
#include "platform/core/dispatch.h"

namespace game::testing {

class GameTest : public ::testing::Test {
 protected:
  GameTest() { board.game = &game; }

  TSnake& segment(std::size_t index) { return *(*game.Segments)[index]; }
  std::vector<Cell> cells() const {
    std::vector<Cell> result;
    for (const auto& s : *game.Segments) result.push_back({s->Col, s->Row});
    return result;
  }
  const TPictures& pictures() const { return *Pictures; }

  VirtualTime time;
  VirtualClock& clock = time.clock;
  std::vector<std::string> reported;
  platform::ScopedErrorHandler recorder{[this](std::string_view message) { reported.emplace_back(message); }};
  FakeBoard board{clock};
  BoardGame game{board};
};

}  // namespace game::testing
