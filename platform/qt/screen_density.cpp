// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/screen_density.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/qt/frame_extents.h"
#include "platform/qt/x_desktop.h"

namespace platform {

namespace {

constexpr int kBaseDpi = 96;

// What the user may set to give Qt a scale or a density of their own, or another way of rounding.
constexpr const char* kUsersScale[] = {"QT_SCALE_FACTOR",     "QT_SCREEN_SCALE_FACTORS",
                                       "QT_FONT_DPI",         "QT_USE_PHYSICAL_DPI",
                                       "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_ENABLE_HIGHDPI_SCALING"};

bool fits(int ratio, const QSize& window, const QMargins& frame, const QRect& available) {
  return window.width() * ratio + frame.left() + frame.right() <= available.width() &&
         window.height() * ratio + frame.top() + frame.bottom() <= available.height();
}

}  // namespace

void useWholeDevicePixelRatios() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

int wholeRatioAt(int dpi) {
  // In quarters of the base density, so that 1.75 is exact: from .75 up, down below.
  const int quarters = dpi * 4 / kBaseDpi;
  const int ratio = quarters / 4 + (quarters % 4 >= 3 ? 1 : 0);
  return std::max(ratio, 1);
}

const Monitor& monitorOpenedOn(const std::vector<Monitor>& monitors) {
  // There is always one: the X screen stands as a monitor where the server lists none.
  const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  return primary != monitors.end() ? *primary : monitors.front();
}

int fittingRatio(int largest, const QRect& designed, const QMargins& frame, const Desktop& desktop) {
  if (desktop.monitors.empty()) return 1;
  const QRect monitor = monitorOpenedOn(desktop.monitors).geometry;
  QRect available = desktop.workArea ? monitor.intersected(*desktop.workArea) : monitor;
  if (available.isEmpty()) available = monitor;
  for (int ratio = largest; ratio > 1; --ratio) {
    if (fits(ratio, designed.size(), frame, available)) return ratio;
  }
  return 1;
}

void fitWholeRatioToScreen(const QRect& board, const char* display) {
  if (std::any_of(std::begin(kUsersScale), std::end(kUsersScale), qEnvironmentVariableIsSet)) return;
  const std::unique_ptr<XDesktop> x = XDesktop::open(display);
  if (!x) return;
  const int desktopRatio = wholeRatioAt(x->dpi());
  if (desktopRatio == 1) return;

  const Desktop desktop{x->monitors(), x->workArea()};
  int ratio = fittingRatio(desktopRatio, board, {}, desktop);
  if (ratio > 1) {
    // Only a board that fits without its frame needs the frame measured; the board's own
    // window then takes this answer instead of asking again.
    if (const std::optional<QMargins> frame = x->frameOfWindow(board.size() * ratio)) {
      ratio = fittingRatio(ratio, board, *frame, desktop);
      expectFrameOfMainWindow(*frame);
    }
  }
  if (ratio < desktopRatio) qputenv("QT_FONT_DPI", QByteArray::number(kBaseDpi * ratio));
}

}  // namespace platform
