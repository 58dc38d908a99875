// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's timer backend: Qt's precise timers, delivered by the GUI thread's event loop
// (nested modal loops included).
#pragma once

#include <QObject>
#include <unordered_map>

#include "platform/core/timer.h"

namespace platform {

class QtTimerBackend final : public QObject, public TimerBackend {
 public:
  Handle arm(std::uint32_t periodMs, TimerClient& client) override;
  void disarm(Handle handle) override;
  std::uint64_t nowNanoseconds() const override;

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  std::unordered_map<int, TimerClient*> clients_;
};

}  // namespace platform
