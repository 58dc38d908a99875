// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a top-level window stands on the screen, worked out from its frame: the arithmetic alone,
// apart from any window, so that every case can be checked with numbers.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace platform {

struct WindowPlace {
  QSize client;                       // the client area's size
  QMargins frame;                     // the window manager's frame around it; none for a frameless window
  QRect screen;                       // the screen a centred window is centred on
  QRect available;                    // the part of the screen that panels and docks leave free
  std::optional<QPoint> frameCorner;  // where the frame's top-left corner is wanted; none: centred
};

// The top-left corner of the client area: the frame's corner where it is wanted, or the frame
// centred on the screen; then that corner moved into the available area if it lies outside, so
// that the title bar and the menu of a window larger than the screen can still be reached.
QPoint clientPosition(const WindowPlace& place);

}  // namespace platform
