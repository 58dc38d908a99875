// A stand-in for the board window's components, on a virtual clock: it records what the game
// asks of the components, and runs the countdown and game-over windows as the real ones do
// (a timer each, closing after three ticks of 1 s and one tick of 2 s). A repaint records
// what the grid would show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/board_components.h"
#include "game/board_game.h"
#include "platform/core/timer.h"
#include "platform/core/virtual_clock.h"

namespace game::testing {

// Puts a virtual clock in place of the application's timer backend for the test's lifetime.
class VirtualTime {
 public:
  VirtualTime() { platform::setApplicationTimerBackend(&clock); }
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;
  ~VirtualTime() { platform::setApplicationTimerBackend(nullptr); }
  platform::VirtualClock clock;
};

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
  explicit FakeBoard(platform::VirtualClock& clock) : clock_(clock) {}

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

  // Shows a window that closes itself after `ticks` events of a timer of `intervalMs`, while
  // the board's timers go on (a help window, say, held open for a while). The time it comes up
  // is added to `shownAt`, if given: a window whose timer is refused never comes up.
  void runModal(std::uint32_t intervalMs, int ticks, std::vector<std::uint64_t>* shownAt = nullptr);

 private:
  platform::VirtualClock& clock_;
};

}  // namespace game::testing
