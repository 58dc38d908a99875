// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fake_board.h"

#include <stdexcept>

namespace game::testing {

void FakeBoard::RefreshGrid() {
  // The flag is cleared before the throw, so just one repaint fails, leaving no frame, and the
  // next one records as usual.
  if (failNextRefresh) {
    failNextRefresh = false;
    throw std::runtime_error("repaint failed");
  }
  Frame frame{clock_.now(), {}, {game->FrogCol, game->FrogRow}};
  for (const auto& segment : *game->Segments) frame.snake.push_back({segment->Col, segment->Row});
  frames.push_back(std::move(frame));
}

void FakeBoard::runModal(std::uint32_t intervalMs, int ticks, std::vector<std::uint64_t>* shownAt) {
  platform::TTimer timer(clock_);
  timer.SetInterval(intervalMs);
  // `ticks` must be at least 1: the window closes when the count lands exactly on zero, and a
  // start of 0 would step to -1 and miss it.
  int left = ticks;
  bool closed = false;
  timer.SetOnTimer([&] { closed = --left == 0; });  // throws when no timer can be had
  if (shownAt != nullptr) shownAt->push_back(clock_.now());
  ++modalsUp;
  // The count is taken back when the clock's run throws as well, so `modalsUp` stays balanced.
  try {
    clock_.runUntil([&] { return closed; });
  } catch (...) {
    --modalsUp;
    throw;
  }
  --modalsUp;
}

void FakeBoard::ShowCountdown() {
  runModal(1000, 3);
  countdownsClosed.push_back(clock_.now());
}

void FakeBoard::ShowGameOver() { runModal(2000, 1, &gameOversShown); }

std::string FakeBoard::AskBestScoreName(const std::string& prefilled) {
  namesAsked.push_back(prefilled);
  return answerName ? answerName(prefilled) : prefilled;
}

}  // namespace game::testing
