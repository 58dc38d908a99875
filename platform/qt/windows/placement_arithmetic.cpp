// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/placement_arithmetic.h"

#include <algorithm>

namespace platform {

namespace {

// The value brought into first to last; an empty range holds first alone.
int into(int value, int first, int last) { return std::clamp(value, first, std::max(first, last)); }

}  // namespace

QPoint clientPosition(const WindowPlace& place) {
  const QSize frameSize = place.client.grownBy(place.frame);
  const QRect& screen = place.screen;
  // A frame wider than the screen gives a negative offset, (1920 - 2000) / 2 being -40, which the
  // clamp below brings back to the free area's edge.
  const QPoint centred(screen.x() + (screen.width() - frameSize.width()) / 2,
                       screen.y() + (screen.height() - frameSize.height()) / 2);
  const QPoint wanted = place.frameCorner.value_or(centred);
  const QRect& free = place.available;
  // Only the corner is held inside, so the far edges may still run past the free area; right() and
  // bottom() are the last pixels within it.
  const QPoint corner(into(wanted.x(), free.left(), free.right()), into(wanted.y(), free.top(), free.bottom()));
  return corner + QPoint(place.frame.left(), place.frame.top());
}

// The result refers into `monitors`, which must outlive it.
const MonitorArea& boardsMonitor(const std::vector<MonitorArea>& monitors, const std::optional<QRect>& boardFrame) {
  const MonitorArea* chosen = &monitors.front();
  if (!boardFrame) return *chosen;
  const QPoint centre = boardFrame->center();
  long long largestOverlap = 0;
  for (const MonitorArea& monitor : monitors) {
    if (monitor.geometry.contains(centre)) return monitor;
    const QRect overlap = monitor.geometry.intersected(*boardFrame);
    const long long area = overlap.isEmpty() ? 0 : static_cast<long long>(overlap.width()) * overlap.height();
    // Strictly larger, so a tie keeps the earlier monitor and no overlap leaves the first.
    if (area > largestOverlap) {
      largestOverlap = area;
      chosen = &monitor;
    }
  }
  return *chosen;
}

std::optional<QMargins> reportedFrame(const QMargins& reported) {
  // On none, frameBeforeShowing() goes on to ask the window manager, and PlaceByReportedFrame
  // keeps watching.
  if (reported.isNull()) return std::nullopt;
  if (std::min({reported.left(), reported.top(), reported.right(), reported.bottom()}) < 0) return std::nullopt;
  return reported;
}

}  // namespace platform
