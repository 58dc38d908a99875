// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/timer.h"

#include <cassert>

#include "platform/core/dispatch.h"

namespace platform {

namespace {
TimerBackend* applicationBackend = nullptr;
}

TimerBackend& applicationTimerBackend() {
  assert(applicationBackend != nullptr && "no timer backend installed");
  return *applicationBackend;
}

void setApplicationTimerBackend(TimerBackend* backend) { applicationBackend = backend; }

// Arms nothing yet, as there is no handler to run: the schedule starts in apply() once SetOnTimer
// binds one.
TTimer::TTimer(TimerBackend& backend) : backend_(backend) {}

TTimer::~TTimer() {
  if (armed_) backend_.disarm(handle_);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled != enabled_) apply(enabled, interval_, onTimer_);
}

void TTimer::SetInterval(std::uint32_t intervalMs) {
  if (intervalMs != interval_) apply(enabled_, intervalMs, onTimer_);
}

// Handlers cannot be compared, so even binding the same one again restarts the period. An empty
// one stops the events.
void TTimer::SetOnTimer(std::function<void()> handler) { apply(enabled_, interval_, std::move(handler)); }

void TTimer::apply(bool enabled, std::uint32_t intervalMs, std::function<void()> handler) {
  // With an interval of 0 or no handler, enabled_ may be true while nothing is armed: armed_, not
  // enabled_, tells whether handle_ is a schedule to disarm.
  const bool arm = enabled && intervalMs != 0 && handler;
  TimerBackend::Handle newHandle = 0;
  if (arm) newHandle = backend_.arm(intervalMs, *this);  // may throw: nothing changed yet
  if (armed_) backend_.disarm(handle_);
  enabled_ = enabled;
  interval_ = intervalMs;
  onTimer_ = std::move(handler);
  armed_ = arm;
  handle_ = newHandle;
}

void TTimer::timerFired() {
  // A copy keeps the handler alive should it rebind OnTimer while it runs.
  const std::function<void()> handler = onTimer_;
  // Nothing of the timer is used after this call, since the handler may destroy it.
  dispatch(handler);
}

}  // namespace platform
