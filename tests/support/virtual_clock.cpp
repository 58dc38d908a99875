// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/virtual_clock.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/core/errors.h"

namespace test_support {

using platform::EOutOfResources;
using platform::kNoTimersMessage;
using platform::TimerClient;

VirtualClock::Handle VirtualClock::arm(std::uint32_t periodMs, TimerClient& client) {
  ++armCalls_;
  // The grants are used up before the refusals: after refuseArms(2, 1) the next call arms a timer,
  // the two after it throw, and later ones succeed again. A refused call takes no handle and
  // leaves timers_ as it was.
  if (refusalsLeft_ > 0 && grantsBeforeRefusal_ > 0) {
    --grantsBeforeRefusal_;
  } else if (refusalsLeft_ > 0) {
    --refusalsLeft_;
    throw EOutOfResources(kNoTimersMessage);
  }
  const Handle handle = nextHandle_++;
  timers_.emplace(handle, Armed{periodMs, now_ + periodMs, &client});
  return handle;
}

void VirtualClock::disarm(Handle handle) { timers_.erase(handle); }

std::map<VirtualClock::Handle, VirtualClock::Armed>::const_iterator VirtualClock::next() const {
  auto best = timers_.end();
  for (auto timer = timers_.begin(); timer != timers_.end(); ++timer) {
    // A handler that runs a nested loop comes back here while its own timer is still marked, so
    // that timer cannot re-enter its client.
    if (firing_.contains(timer->first)) continue;
    // The strict comparison settles ties: the map is walked by growing handle, so an equal due
    // time never displaces the timer armed earlier.
    if (best == timers_.end() || timer->second.due < best->second.due) best = timer;
  }
  return best;
}

std::map<VirtualClock::Handle, VirtualClock::Armed>::iterator VirtualClock::next() {
  const auto found = std::as_const(*this).next();
  return found == timers_.cend() ? timers_.end() : timers_.find(found->first);
}

std::optional<std::uint64_t> VirtualClock::nextDue() const {
  const auto timer = next();
  if (timer == timers_.end()) return std::nullopt;
  return timer->second.due;
}

void VirtualClock::fire(std::map<Handle, Armed>::iterator timer) {
  const Handle handle = timer->first;
  // The due time may already be past, because a nested loop moved the clock on while this timer
  // was passed over; max keeps time from going back. With period 100 and due 200 at time 350, now_
  // stays 350 and the next due time is 400.
  now_ = std::max(now_, timer->second.due);
  // Events missed while the handler was busy are not made up for.
  while (timer->second.due <= now_) timer->second.due += timer->second.period;
  firing_.insert(handle);
  // The client may disarm or destroy its timer while it runs: nothing of it is touched after.
  try {
    timer->second.client->timerFired();
  } catch (...) {
    // Without this, a handler that throws would leave its timer passed over for good.
    firing_.erase(handle);
    throw;
  }
  firing_.erase(handle);
}

void VirtualClock::advance(std::uint64_t ms) {
  const std::uint64_t target = now_ + ms;
  // The next timer is looked up afresh after each event, since the handler may have armed or
  // disarmed any of them.
  for (auto timer = next(); timer != timers_.end() && timer->second.due <= target; timer = next()) fire(timer);
  now_ = std::max(now_, target);
}

bool VirtualClock::fireNext() {
  const auto timer = next();
  if (timer == timers_.end()) return false;
  fire(timer);
  return true;
}

void VirtualClock::runUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
  const std::uint64_t limit = now_ + limitMs;
  while (!done()) {
    const std::optional<std::uint64_t> due = nextDue();
    if (!due) throw std::logic_error("VirtualClock::runUntil: no timer left to end the wait");
    if (*due > limit) throw std::logic_error("VirtualClock::runUntil: the wait never ends");
    fireNext();
  }
}

}  // namespace test_support
