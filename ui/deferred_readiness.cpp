// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/deferred_readiness.h"

#include "platform/core/dispatch.h"
#include "platform/qt/windows/first_paint.h"

namespace ui {

void DeferredReadiness::AfterFirstFrame(QWidget& window, std::function<void()> work) {
  work_ = std::move(work);
  platform::afterFirstPaint(window, [this] { platform::dispatch([this] { GetReady(); }); });
}

void DeferredReadiness::GetReady() {
  if (ready_) return;
  // Marked first, so that it is done once even should the work fail, or a loop run within it
  // call here again.
  ready_ = true;
  if (work_) work_();
  if (then_) then_();
}

}  // namespace ui
