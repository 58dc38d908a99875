// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock one save of a document holds: a lock the kernel keeps on a lock file of the
// program's own and drops the moment its holder ends, however it ends. Whatever else stands at
// the lock's path is never opened in a way that can wait, and is never taken for a lock. A lock
// file is the program's when it belongs to this account or to the owner of its folder, who can
// replace anything in it anyway; root makes it that owner's.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>

namespace platform {

// How long a save waits for a lock another live instance holds, in how many tries: the lock is
// asked for `tries` times, with equal pauses between the tries that add up to `wait` at most.
// `pause` is how the time passes (a sleep when empty); the tests pass their own.
struct LockPatience {
  std::chrono::milliseconds wait{2000};
  int tries = 21;
  std::function<void(std::chrono::milliseconds)> pause;
};

class FileLock {
 public:
  enum class Outcome {
    Taken,    // held until the FileLock is destroyed
    Held,     // a live process holds it, still after the wait
    NotOurs,  // something at the path is no lock file of the program's: never touched
    Failed,   // the lock file cannot be made or locked
  };

  // Takes the lock of the file `path` (which is made, empty, when missing).
  FileLock(const QByteArray& path, const LockPatience& patience);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  Outcome outcome() const { return outcome_; }
  bool taken() const { return outcome_ == Outcome::Taken; }
  // Why the lock was not taken, as the end of a French sentence.
  const QString& reason() const { return reason_; }

 private:
  Outcome tryOnce(const QByteArray& path);

  int fd_ = -1;
  Outcome outcome_ = Outcome::Failed;
  QString reason_;
};

}  // namespace platform
