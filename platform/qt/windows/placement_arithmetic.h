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
#include <vector>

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

// A monitor as the windows see it, in logical pixels: the whole of it, and the part of it that
// panels and docks leave free.
struct MonitorArea {
  QRect geometry;
  QRect available;
};

// The monitor every window of the program stands on, the board's: the one that holds the centre
// of the board's frame, else the one the frame overlaps most. Before the board shows, or when it
// stands on none, the first: the list starts with the primary monitor, where the board opens.
// `monitors` holds one at least.
const MonitorArea& boardsMonitor(const std::vector<MonitorArea>& monitors, const std::optional<QRect>& boardFrame);

// The frame the window system reports around a shown window, once it is a frame: none while it
// says nothing (every side nought), or while a side is below nought, which is what Qt works out
// from a window manager's frame window that is not laid out yet (KWin's on XWayland is 1 x 1 for
// a moment, which reads as a frame of 0, 0, -843, -680 around the board).
std::optional<QMargins> reportedFrame(const QMargins& reported);

}  // namespace platform
