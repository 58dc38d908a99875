#include "fake_board.h"

#include <stdexcept>

namespace game::testing {

void FakeBoard::RefreshGrid() {
  Frame frame{clock_.now(), {}, {game->FrogCol, game->FrogRow}};
  for (const auto& segment : *game->Segments) frame.snake.push_back({segment->Col, segment->Row});
  frames.push_back(std::move(frame));
}

void FakeBoard::runModal(std::uint32_t intervalMs, int ticks) {
  if (modalUp) throw std::logic_error("FakeBoard: a modal window over another one");
  platform::TTimer timer(clock_);
  timer.SetInterval(intervalMs);
  int left = ticks;
  bool closed = false;
  timer.SetOnTimer([&] { closed = --left == 0; });  // throws when no timer can be had
  modalUp = true;
  clock_.runUntil([&] { return closed; });
  modalUp = false;
}

void FakeBoard::ShowCountdown() {
  runModal(1000, 3);
  countdownsClosed.push_back(clock_.now());
}

void FakeBoard::ShowGameOver() {
  gameOversShown.push_back(clock_.now());
  runModal(2000, 1);
}

}  // namespace game::testing
