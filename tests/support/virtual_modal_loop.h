// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal windows on virtual time: the nested loop of a window shown modally fires the virtual
// clock's events in order until the window has closed, the board's timers included.
#pragma once

#include <QDialog>
#include <functional>

#include "platform/qt/windows/modal.h"
#include "tests/support/virtual_clock.h"

namespace test_support {

// A window that waits for the player (no timer of the program left to fire) is handed to the
// player's stand-in, if the test gave one; without one the wait is an error (std::logic_error),
// as is a wait longer than a virtual day. Deferred deletions (windows that release themselves)
// are carried out once the window closed.
class VirtualModalLoop final : public platform::ModalLoop {
 public:
  using Player = std::function<void(QDialog& waiting)>;

  explicit VirtualModalLoop(VirtualClock& clock) : clock_(clock) {}
  int run(QDialog& window) override;

  // What the player does with a window that waits for them: closes it, types in it...
  void setPlayer(Player player) { player_ = std::move(player); }

 private:
  VirtualClock& clock_;
  Player player_;
};

// Installs a modal loop for the object's lifetime and puts the previous one back.
class ScopedModalLoop {
 public:
  explicit ScopedModalLoop(platform::ModalLoop& loop) : previous_(platform::setModalLoop(&loop)) {}
  ScopedModalLoop(const ScopedModalLoop&) = delete;
  ScopedModalLoop& operator=(const ScopedModalLoop&) = delete;
  ~ScopedModalLoop() { platform::setModalLoop(previous_); }

 private:
  platform::ModalLoop* previous_;
};

}  // namespace test_support
