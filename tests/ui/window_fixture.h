// Virtual time for the windows: the application's timers and modal loop on one virtual clock,
// and errors recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/dispatch.h"
#include "platform/core/timer.h"
#include "platform/core/virtual_clock.h"
#include "platform/qt/modal.h"

namespace ui::testing {

class UiTest : public ::testing::Test {
 public:
  UiTest() {
    platform::setApplicationTimerBackend(&clock);
    previousLoop_ = platform::setModalLoop(&loop);
  }
  ~UiTest() override {
    platform::setModalLoop(previousLoop_);
    platform::setApplicationTimerBackend(nullptr);
  }

  platform::VirtualClock clock;
  platform::VirtualModalLoop loop{clock};
  std::vector<std::string> reported;
  platform::ScopedErrorHandler recorder{[this](std::string_view message) { reported.emplace_back(message); }};

 private:
  platform::ModalLoop* previousLoop_ = nullptr;
};

// Runs `action` at virtual time `at` (from now), from within whatever loop is running then.
class At {
 public:
  At(platform::VirtualClock& clock, std::uint32_t at, std::function<void()> action) : timer_(clock) {
    timer_.SetInterval(at);
    timer_.SetOnTimer([this, action = std::move(action)] {
      timer_.SetEnabled(false);
      action();
    });
  }

 private:
  platform::TTimer timer_;
};

}  // namespace ui::testing
