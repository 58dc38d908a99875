// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/exposure.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace platform {

namespace {

// Watches the native window for its exposure; a child of the widget, so it goes with it.
class FirstExposure final : public QObject {
 public:
  FirstExposure(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then)) {
    window.windowHandle()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Expose) return false;
    // The widget paints while it handles the exposure: let it, then see whether it is shown.
    watched->event(event);
    if (!static_cast<QWindow*>(watched)->isExposed()) return true;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      const std::function<void()> then = std::move(then_);
      deleteLater();
      then();
    });
    return true;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void afterFirstExposure(QWidget& window, std::function<void()> then) {
  window.winId();  // the native window, to watch
  if (window.windowHandle()->isExposed()) {
    QTimer::singleShot(0, &window, std::move(then));
    return;
  }
  new FirstExposure(window, std::move(then));
}

}  // namespace platform
