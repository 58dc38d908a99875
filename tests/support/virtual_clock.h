// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A timer backend on virtual time, for tests: time moves only when advanced, due events fire
// in time order (ties in the order their timers were armed), and a handler may arm, disarm or
// re-arm timers, its own included. Modal windows under test run their nested loop on it
// (VirtualModalLoop). As with Qt's timers, a timer whose handler runs a nested loop does not fire
// again until the handler returns; it then fires once and keeps its schedule.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "platform/core/timer.h"

namespace test_support {

class VirtualClock final : public platform::TimerBackend {
 public:
  Handle arm(std::uint32_t periodMs, platform::TimerClient& client) override;
  void disarm(Handle handle) override;
  std::uint64_t nowNanoseconds() const override { return now_ * 1'000'000; }

  std::uint64_t now() const { return now_; }
  // Fires every event due up to now() + ms, then stands at that time (or later, if a handler
  // ran a nested loop that went further).
  void advance(std::uint64_t ms);
  // Jumps to the next due event and fires it; false when no timer is armed.
  bool fireNext();
  // Fires events in order until done() holds. Throws std::logic_error when no timer is armed
  // and done() does not hold, or when time would pass limitMs: a window that never closes.
  void runUntil(const std::function<bool()>& done, std::uint64_t limitMs = 24 * 3600 * 1000);

  std::size_t armedCount() const { return timers_.size(); }
  // Time of the next due event, if any timer is armed.
  std::optional<std::uint64_t> nextDue() const;

  // After granting `granted` more calls of arm(), the next `count` throw EOutOfResources, as a
  // system with no timer left does.
  void refuseArms(int count = 1, std::uint64_t granted = 0) {
    refusalsLeft_ = count;
    grantsBeforeRefusal_ = granted;
  }
  // How many times arm() was called, refused calls included.
  std::uint64_t armCalls() const { return armCalls_; }

 private:
  struct Armed {
    std::uint32_t period;
    std::uint64_t due;
    platform::TimerClient* client;
  };
  // The next timer to fire: earliest due first, among equals the one armed first (handles only
  // grow); timers whose handler is running are passed over. end() when there is none.
  std::map<Handle, Armed>::iterator next();
  std::map<Handle, Armed>::const_iterator next() const;
  void fire(std::map<Handle, Armed>::iterator timer);

  std::map<Handle, Armed> timers_;
  std::set<Handle> firing_;
  std::uint64_t now_ = 0;
  Handle nextHandle_ = 1;
  int refusalsLeft_ = 0;
  std::uint64_t grantsBeforeRefusal_ = 0;
  std::uint64_t armCalls_ = 0;
};

}  // namespace test_support

namespace test_support {

// Puts a virtual clock in place of the application's timer backend for the object's lifetime:
// every timer made meanwhile without a backend of its own runs on it.
class VirtualTime {
 public:
  VirtualTime() { platform::setApplicationTimerBackend(&clock); }
  VirtualTime(const VirtualTime&) = delete;
  VirtualTime& operator=(const VirtualTime&) = delete;
  ~VirtualTime() { platform::setApplicationTimerBackend(nullptr); }

  VirtualClock clock;
};

}  // namespace test_support
