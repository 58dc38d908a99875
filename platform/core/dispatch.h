// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one entry point of every event handler (menu, key, timer, paint): an error escaping the
// handler is shown by the application's error handler and the program goes on.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace platform {

// Shows an error's message to the player. The program installs one that shows a message box;
// without one, messages go to standard error.
using ErrorHandler = std::function<void(std::string_view message)>;

// Installs handler (or the standard-error fallback when empty) and returns the previous one.
ErrorHandler setErrorHandler(ErrorHandler handler);
void reportError(std::string_view message);
// Reports the exception in flight; call only from a catch block.
void reportCurrentException() noexcept;

template <class Handler>
void dispatch(Handler&& handler) noexcept {
  try {
    std::forward<Handler>(handler)();
  } catch (...) {
    reportCurrentException();
  }
}

// Installs an error handler for the lifetime of the object and puts the previous one back.
class ScopedErrorHandler {
 public:
  explicit ScopedErrorHandler(ErrorHandler handler) : previous_(setErrorHandler(std::move(handler))) {}
  ScopedErrorHandler(const ScopedErrorHandler&) = delete;
  ScopedErrorHandler& operator=(const ScopedErrorHandler&) = delete;
  ~ScopedErrorHandler() { setErrorHandler(std::move(previous_)); }

 private:
  ErrorHandler previous_;
};

}  // namespace platform
