// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/screen_density.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <optional>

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

std::optional<QMargins> fitWholeRatioToScreen(const QRect& board, const DesktopAtStart& desktopAtStart) {
  if (std::any_of(std::begin(kUsersScale), std::end(kUsersScale), qEnvironmentVariableIsSet)) return std::nullopt;
  const int desktopRatio = wholeRatioAt(desktopAtStart.dotsPerInch());
  if (desktopRatio == 1) return std::nullopt;

  const Desktop desktop{desktopAtStart.monitors(), desktopAtStart.workArea()};
  int ratio = fittingRatio(desktopRatio, board, {}, desktop);
  std::optional<QMargins> frame;
  // Only a board that fits without its frame needs the frame measured.
  if (ratio > 1) {
    frame = desktopAtStart.frameOfWindow(board.size() * ratio);
    if (frame) ratio = fittingRatio(ratio, board, *frame, desktop);
  }
  if (ratio < desktopRatio) qputenv("QT_FONT_DPI", QByteArray::number(kBaseDpi * ratio));
  return frame;
}

}  // namespace platform
