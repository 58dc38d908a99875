// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the board window's components, on a virtual clock: it records what the game
// asks of the components, and runs the countdown and game-over windows as the real ones do
// (a timer each, closing after three ticks of 1 s and one tick of 2 s). A repaint records
// what the grid would show.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/board_components.h"
#include "game/board_game.h"
#include "platform/core/timer.h"
#include "tests/support/virtual_clock.h"

namespace game::testing {

using test_support::VirtualClock;
using test_support::VirtualTime;

struct Cell {
  std::int32_t col;
  std::int32_t row;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What one repaint of the grid showed: the snake from head to tail, and the frog.
struct Frame {
  std::uint64_t time;
  std::vector<Cell> snake;
  Cell frog;
};

class FakeBoard final : public BoardComponents {
 public:
  explicit FakeBoard(VirtualClock& clock) : clock_(clock) {}

  // The game whose state a repaint records; set once the game exists.
  const BoardGame* game = nullptr;

  bool gridShown = false;
  bool scorePanelShown = false;
  std::string scoreText = "0";
  bool pauseLabelShown = false;
  int closeRequests = 0;
  std::vector<Frame> frames;
  std::vector<std::uint64_t> countdownsClosed;
  std::vector<std::uint64_t> gameOversShown;
  // The name window: the names it was opened with, and what the player answers (by default the
  // pre-filled name, as when the window is closed); and the best scores last shown.
  std::vector<std::string> namesAsked;
  std::function<std::string(const std::string& prefilled)> answerName;
  std::array<ScoreEntry, kBestScoreCount> bestShown{};
  // Modal windows up at the moment, and the next repaint to fail, if any.
  int modalsUp = 0;
  bool failNextRefresh = false;

  void ShowGrid() override { gridShown = true; }
  void HideGrid() override { gridShown = false; }
  void RefreshGrid() override;
  void ShowScorePanel() override { scorePanelShown = true; }
  void SetScoreText(const std::string& text) override { scoreText = text; }
  bool PauseLabelVisible() const override { return pauseLabelShown; }
  void ShowPauseLabel() override { pauseLabelShown = true; }
  void HidePauseLabel() override { pauseLabelShown = false; }
  void CloseBoard() override { ++closeRequests; }
  void ShowCountdown() override;
  void ShowGameOver() override;
  std::string AskBestScoreName(const std::string& prefilled) override;
  void ShowBestScores(const std::array<ScoreEntry, kBestScoreCount>& entries) override { bestShown = entries; }

  // Shows a window that closes itself after `ticks` events of a timer of `intervalMs`, while
  // the board's timers go on (a help window, say, held open for a while). The time it comes up
  // is added to `shownAt`, if given: a window whose timer is refused never comes up.
  void runModal(std::uint32_t intervalMs, int ticks, std::vector<std::uint64_t>* shownAt = nullptr);

 private:
  VirtualClock& clock_;
};

}  // namespace game::testing
