// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/placement.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

#include "platform/desktop/window_system.h"
#include "platform/qt/windows/placement_arithmetic.h"

namespace platform {

namespace {

// The frame around the window in logical pixels, as far as it is known before the window shows;
// none for a frameless window, or when nothing says.
QMargins frameBeforeShowing(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle == nullptr || window.windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  if (const std::optional<QMargins> known = reportedFrame(windowSystem().frameAround(window))) return *known;
  const std::optional<QMargins> answered = windowSystem().frameBeforeMapping(window);
  return answered ? inLogicalPixels(*answered, handle->devicePixelRatio()) : QMargins();
}

// The monitors as the desktop tells them, the primary first.
std::vector<MonitorArea> monitorsPrimaryFirst() {
  std::vector<MonitorArea> monitors;
  const std::vector<Screen> screens = windowSystem().screens();
  for (const Screen& screen : screens) {
    if (screen.primary) monitors.push_back({screen.geometry, screen.workArea});
  }
  for (const Screen& screen : screens) {
    if (!screen.primary) monitors.push_back({screen.geometry, screen.workArea});
  }
  return monitors;
}

// The board: the program's main window, shown; none for the board itself.
std::optional<QRect> boardFrameBeside(const QWidget& window) {
  for (const QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != &window && widget->isVisible() && qobject_cast<const QMainWindow*>(widget) != nullptr) {
      return widget->frameGeometry();
    }
  }
  return std::nullopt;
}

void placeByFrame(QWidget& window, const QMargins& frame) {
  const std::vector<MonitorArea> monitors = monitorsPrimaryFirst();
  if (monitors.empty()) return;
  const MonitorArea& monitor = boardsMonitor(monitors, boardFrameBeside(window));
  WindowPlace place{window.size(), frame, monitor.geometry, monitor.available, std::nullopt};
  const QString position = window.property("position").toString();
  if (position == QLatin1String("poOwnerFormCenter") && window.parentWidget() != nullptr) {
    place.screen = window.parentWidget()->window()->frameGeometry();  // centred over its owner
  } else if (position != QLatin1String("poScreenCenter")) {
    // The designed place is counted from the corner of the board's monitor.
    place.frameCorner = monitor.geometry.topLeft() +
                        QPoint(window.property("designedLeft").toInt(), window.property("designedTop").toInt());
  }
  window.setGeometry(QRect(clientPosition(place), window.size()));
}

// Watches a window placed by the frame it was expected to get until the window system reports
// the frame it got, which it knows once the window is framed and shown: at the first exposure, a
// move, or news of a frame (a window manager may frame a window well after mapping it, and move
// nothing then). A frame other than the expected one places the window once more; then, or when
// the window hides, the watch ends.
class PlaceByReportedFrame final : public QObject {
 public:
  PlaceByReportedFrame(QWidget& window, QWindow& handle, const QMargins& expected)
      : QObject(&handle), window_(window), handle_(handle), expected_(expected) {
    handle.installEventFilter(this);
    windowSystem().whenAFrameChanges(*this, [this] {
      if (handle_.isExposed()) lookAtTheFrame();
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &handle_) return false;
    if (event->type() == QEvent::Hide) {
      end();
    } else if ((event->type() == QEvent::Expose && handle_.isExposed()) || event->type() == QEvent::Move) {
      lookAtTheFrame();
    }
    return false;
  }

 private:
  // A frame not laid out yet is no answer: the watch goes on until the frame is.
  void lookAtTheFrame() {
    if (ended_) return;
    if (const std::optional<QMargins> reported = reportedFrame(windowSystem().frameAround(window_))) {
      end();
      if (*reported != expected_) placeByFrame(window_, *reported);
    }
  }

  void end() {
    ended_ = true;
    handle_.removeEventFilter(this);
    deleteLater();
  }

  bool ended_ = false;

  QWidget& window_;
  QWindow& handle_;
  const QMargins expected_;
};

}  // namespace

void placeOnScreen(QWidget& window) {
  const QMargins frame = frameBeforeShowing(window);
  placeByFrame(window, frame);
  QWindow* handle = window.windowHandle();
  if (handle != nullptr && !window.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    new PlaceByReportedFrame(window, *handle, frame);
  }
}

}  // namespace platform
