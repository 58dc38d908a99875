// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/exposure.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace platform {

namespace {

// Watches for the native window's exposure. It watches from the application, ahead of any
// filter on the window, and lets the event go on, so that whoever else waits for it still gets
// it. A child of the widget, so it goes with it.
class FirstExposure final : public QObject {
 public:
  FirstExposure(QWidget& window, std::function<void()> then)
      : QObject(&window), handle_(window.windowHandle()), then_(std::move(then)) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The window is marked exposed before the event is sent; the widget paints as it handles it.
    if (event->type() != QEvent::Expose || watched != handle_ || !handle_->isExposed()) return false;
    QCoreApplication::instance()->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      const std::function<void()> then = std::move(then_);
      deleteLater();
      then();
    });
    return false;
  }

 private:
  QPointer<QWindow> handle_;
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
