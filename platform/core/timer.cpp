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

TTimer::TTimer(TimerBackend& backend) : backend_(backend) {}

TTimer::~TTimer() { disarm(); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  update();
}

void TTimer::SetInterval(std::uint32_t intervalMs) {
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  update();
}

void TTimer::SetOnTimer(std::function<void()> handler) {
  onTimer_ = std::move(handler);
  update();
}

void TTimer::update() {
  disarm();
  if (!enabled_ || interval_ == 0 || !onTimer_) return;
  try {
    handle_ = backend_.arm(interval_, *this);
  } catch (...) {
    enabled_ = false;
    throw;
  }
  armed_ = true;
}

void TTimer::disarm() {
  if (!armed_) return;
  armed_ = false;
  backend_.disarm(handle_);
}

void TTimer::timerFired() {
  // The handler may change or destroy nothing of this timer but its settings; a copy keeps the
  // handler alive if it rebinds OnTimer while running.
  const std::function<void()> handler = onTimer_;
  dispatch(handler);
}

}  // namespace platform
