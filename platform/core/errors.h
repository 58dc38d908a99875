// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Errors raised by the platform layer. Every event handler runs through platform::dispatch,
// which shows an error's message and lets the program go on.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Base of every platform error; what() is the text shown to the player.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// No system resource left, such as a timer.
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};

// A resource of the program's own was looked up by a name that it does not have.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// Data that should hold a bitmap does not hold a valid one.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A file the program keeps could not be read: a folder in its place, permission refused, ...
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// A file the program keeps could not be written: permission refused, no space left, the lock
// held by another program, ... Nothing was written over the file.
class EWriteError : public Exception {
 public:
  using Exception::Exception;
};

inline constexpr const char* kNoTimersMessage = "Pas assez de timers disponibles";

}  // namespace platform
