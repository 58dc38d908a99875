// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/application/qt_timer_backend.h"

#include <QTimerEvent>
#include <chrono>
#include <limits>

#include "platform/core/errors.h"

namespace platform {

TimerBackend::Handle QtTimerBackend::arm(std::uint32_t periodMs, TimerClient& client) {
  // A period too large for int is given id 0, the value startTimer returns on failure, so both
  // cases throw below before a client is recorded.
  const int id = periodMs > static_cast<std::uint32_t>(std::numeric_limits<int>::max())
                     ? 0
                     : startTimer(static_cast<int>(periodMs), Qt::PreciseTimer);
  if (id == 0) throw EOutOfResources(kNoTimersMessage);
  clients_[id] = &client;
  return static_cast<Handle>(id);
}

void QtTimerBackend::disarm(Handle handle) {
  const int id = static_cast<int>(handle);
  killTimer(id);
  clients_.erase(id);
}

// A steady clock does not jump when the system time is set.
std::uint64_t QtTimerBackend::nowNanoseconds() const {
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
}

void QtTimerBackend::timerEvent(QTimerEvent* event) {
  const auto found = clients_.find(event->timerId());
  // The iterator is not used after the call, so a client may disarm its own timer from timerFired.
  if (found != clients_.end()) found->second->timerFired();
}

}  // namespace platform
