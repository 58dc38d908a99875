// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DeferredReadiness: what a window makes ready beyond its first frame, done once. It is put off
// until that frame is on the screen, so that the window shows sooner, unless something needs it
// before; once it is done, whoever waits for it is called.
#pragma once

#include <functional>
#include <utility>

class QWidget;

namespace ui {

class DeferredReadiness final {
 public:
  DeferredReadiness() = default;
  DeferredReadiness(const DeferredReadiness&) = delete;
  DeferredReadiness& operator=(const DeferredReadiness&) = delete;

  // Does `work` from the event loop once `window` has been painted for the first time, through
  // platform::dispatch, unless GetReady has done it by then.
  void AfterFirstFrame(QWidget& window, std::function<void()> work);
  // Does the work now, unless it is done already, then calls the function given to OnReady.
  void GetReady();
  void OnReady(std::function<void()> then) { then_ = std::move(then); }

 private:
  std::function<void()> work_;
  std::function<void()> then_;
  bool ready_ = false;
};

}  // namespace ui
