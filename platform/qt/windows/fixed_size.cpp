// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/fixed_size.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

constexpr Qt::WindowStates kOutOfItsSize = Qt::WindowMaximized | Qt::WindowFullScreen;

class KeepsItsSize final : public QObject {
 public:
  KeepsItsSize(QWidget& window, QSize size) : QObject(&window), window_(window), size_(size) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) watchTheState();
    if (event->type() == QEvent::Resize && released_) followTheSize();
    return false;
  }

 private:
  void watchTheState() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr || handle == watched_) return;
    watched_ = handle;
    connect(handle, &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (!kOutOfItsSize.testFlag(state)) return;
      // Asked to maximise: the size the window system configures is to be taken (on Wayland a
      // window that keeps its own breaks the protocol), and only once taken can the window ask
      // to be restored, the request going by the state in effect.
      released_ = true;
      window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    });
  }

  void followTheSize() {
    QWindow* handle = window_.windowHandle();
    if (handle == nullptr) return;
    if (window_.size() != size_) {
      // Once the window system's news in hand is all in: on Wayland the request goes by the
      // state in effect, which the new size comes just before.
      QMetaObject::invokeMethod(
          handle, [handle] { handle->setWindowStates(Qt::WindowNoState); }, Qt::QueuedConnection);
    } else if (!(handle->windowStates() & kOutOfItsSize)) {
      released_ = false;
      window_.setFixedSize(size_);
    }
  }

  QWidget& window_;
  const QSize size_;
  QPointer<QWindow> watched_;
  bool released_ = false;
};

}  // namespace

void keepTheSize(QWidget& window, QSize size) {
  window.setFixedSize(size);
  new KeepsItsSize(window, size);
}

}  // namespace platform
