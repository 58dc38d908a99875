// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/first_paint.h"

#include <QEvent>
#include <QTimer>
#include <utility>

namespace platform {

namespace {

// A child of the widget, so it goes with it, and with it the work it holds.
class AfterFirstPaint final : public QObject {
 public:
  AfterFirstPaint(QWidget& widget, std::function<void()> then)
      : QObject(&widget), widget_(widget), then_(std::move(then)) {
    widget.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &widget_ && event->type() == QEvent::Paint) {
      widget_.removeEventFilter(this);
      // Queued: the paint is still under way, and its frame not yet handed over.
      QTimer::singleShot(0, &widget_, std::move(then_));
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& widget_;
  std::function<void()> then_;
};

}  // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> then) { new AfterFirstPaint(widget, std::move(then)); }

}  // namespace platform
