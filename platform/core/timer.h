// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TTimer: a periodic timer with the rules the game is written against, running on a
// swappable clock backend (Qt's precise timers in the program, a virtual clock in tests).
//
// - Events come every Interval() ms while Enabled() is set, Interval() is not 0 and a handler
//   is bound.
// - Setting a property to the value it already has changes nothing; a new value starts the
//   period afresh, so the next event comes one full interval after the change.
// - A new timer is enabled with an interval of 1000 ms.
// - Each event runs its handler through dispatch(): an error is reported and the timer goes on.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Receives the events of one armed timer.
class TimerClient {
 public:
  virtual void timerFired() = 0;

 protected:
  ~TimerClient() = default;
};

// The clock the program's time comes from, and where timers get their events. Each arm() is a
// fresh periodic schedule whose first event comes one period later; disarm() ends it. arm()
// throws EOutOfResources when it cannot provide a timer. A timer's event does not come again
// while its handler is still running (in a nested loop, say).
class TimerBackend {
 public:
  using Handle = std::uint64_t;
  virtual ~TimerBackend() = default;
  virtual Handle arm(std::uint32_t periodMs, TimerClient& client) = 0;
  virtual void disarm(Handle handle) = 0;
  // A high-resolution reading of the clock, in nanoseconds from an arbitrary origin.
  virtual std::uint64_t nowNanoseconds() const = 0;
};

// The backend that timers made without an explicit one use. Set once by the program (or by a
// test fixture) before any timer is made.
TimerBackend& applicationTimerBackend();
void setApplicationTimerBackend(TimerBackend* backend);

class TTimer final : private TimerClient {
 public:
  explicit TTimer(TimerBackend& backend = applicationTimerBackend());
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;
  ~TTimer();

  bool Enabled() const { return enabled_; }
  std::uint32_t Interval() const { return interval_; }
  // Each setter may throw EOutOfResources when the timer has to start and cannot. The timer is
  // then left as it was before the call: a running timer keeps running on its old schedule, a
  // stopped one stays stopped, so Enabled() never claims a timer that does not run.
  void SetEnabled(bool enabled);
  void SetInterval(std::uint32_t intervalMs);
  void SetOnTimer(std::function<void()> handler);

 private:
  void timerFired() override;
  // Takes the new settings, arming the new schedule before the old one is given up.
  void apply(bool enabled, std::uint32_t intervalMs, std::function<void()> handler);

  TimerBackend& backend_;
  std::function<void()> onTimer_;
  std::uint32_t interval_ = 1000;
  bool enabled_ = true;
  bool armed_ = false;
  TimerBackend::Handle handle_ = 0;
};

}  // namespace platform
