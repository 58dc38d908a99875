/*
 * Keeps a simulated time in now_ and fires armed timers in the order they fall due, without
 * waiting. The calls that move time all go through fire(), and look up the earliest timer afresh
 * for each event, because a handler may arm or disarm timers.
 */
#include "platform/core/virtual_clock.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/errors.h"

namespace platform {

TimerBackend::Handle VirtualClock::arm(std::uint32_t periodMs, TimerClient& client) {
  ++armCalls_;
  // A refused call still counts in armCalls_ but uses up no handle.
  if (refusalsLeft_ > 0) {
    --refusalsLeft_;
    throw EOutOfResources(kNoTimersMessage);
  }
  const Handle handle = nextHandle_++;
  timers_.emplace(handle, Armed{periodMs, now_ + periodMs, &client});
  return handle;
}

void VirtualClock::disarm(Handle handle) { timers_.erase(handle); }

// Among equal due times the lowest handle, armed first, wins. The map must not be empty if the
// result is dereferenced.
std::map<TimerBackend::Handle, VirtualClock::Armed>::iterator VirtualClock::earliest() {
  return std::min_element(timers_.begin(), timers_.end(),
                          [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
}

std::optional<std::uint64_t> VirtualClock::nextDue() const {
  if (timers_.empty()) return std::nullopt;
  return const_cast<VirtualClock*>(this)->earliest()->second.due;
}

void VirtualClock::fire(std::map<Handle, Armed>::iterator timer) {
  now_ = std::max(now_, timer->second.due);
  // Counted from the due time, not from now_, so periods do not drift: armed at 0 with period 100,
  // advance(250) fires at 100 and 200 and leaves 300 due.
  timer->second.due += timer->second.period;
  // The client may disarm or destroy its timer while it runs: nothing of it is touched after.
  timer->second.client->timerFired();
}

void VirtualClock::advance(std::uint64_t ms) {
  const std::uint64_t target = now_ + ms;
  while (!timers_.empty()) {
    const auto timer = earliest();
    if (timer->second.due > target) break;
    fire(timer);
  }
  // A handler may itself have moved the clock past the target; time must not go back.
  now_ = std::max(now_, target);
}

bool VirtualClock::fireNext() {
  if (timers_.empty()) return false;
  fire(earliest());
  return true;
}

void VirtualClock::runUntil(const std::function<bool()>& done, std::uint64_t limitMs) {
  const std::uint64_t limit = now_ + limitMs;
  while (!done()) {
    const std::optional<std::uint64_t> due = nextDue();
    if (!due) throw std::logic_error("VirtualClock::runUntil: no timer left to end the wait");
    // A timer due exactly at the limit still fires.
    if (*due > limit) throw std::logic_error("VirtualClock::runUntil: the wait never ends");
    fireNext();
  }
}

}  // namespace platform
