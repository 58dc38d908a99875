// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/window_placement.h"

#include <algorithm>

namespace platform {

namespace {

// The value brought into first to last; an empty range holds first alone.
int into(int value, int first, int last) { return std::clamp(value, first, std::max(first, last)); }

}  // namespace

QPoint clientPosition(const WindowPlace& place) {
  const QSize frameSize = place.client.grownBy(place.frame);
  const QRect& screen = place.screen;
  const QPoint centred(screen.x() + (screen.width() - frameSize.width()) / 2,
                       screen.y() + (screen.height() - frameSize.height()) / 2);
  const QPoint wanted = place.frameCorner.value_or(centred);
  const QRect& free = place.available;
  const QPoint corner(into(wanted.x(), free.left(), free.right()), into(wanted.y(), free.top(), free.bottom()));
  return corner + QPoint(place.frame.left(), place.frame.top());
}

}  // namespace platform
