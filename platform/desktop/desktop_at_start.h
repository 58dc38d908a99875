// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as it can be read before Qt makes its application, when the scale the windows are
// drawn at can still be chosen: its density, its monitors and the part of them panels leave free,
// and the frame its window manager draws around a window like the board. Only X can be read so
// early; a back end answers for it, tests with numbers of their own.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

namespace platform {

// A monitor of the desktop, in device pixels.
struct Monitor {
  QRect geometry;
  bool primary = false;
};

// The screens and the free area of a desktop, in device pixels.
struct Desktop {
  std::vector<Monitor> monitors;
  std::optional<QRect> workArea;  // none: the whole of every monitor is free
};

class DesktopAtStart {
 public:
  virtual ~DesktopAtStart() = default;
  // The density the desktop asks for (dots per inch); 96, Qt's own, when it does not say.
  virtual int dotsPerInch() const = 0;
  // The monitors Qt is going to make its screens of; one at least.
  virtual std::vector<Monitor> monitors() const = 0;
  // The part of the screen that panels and docks leave free; none where nothing says.
  virtual std::optional<QRect> workArea() const = 0;
  // The frame the window manager says it draws around a normal window of that fixed size
  // (device pixels), within a fraction of a second; none when it does not say.
  virtual std::optional<QMargins> frameOfWindow(const QSize& size) const = 0;
};

}  // namespace platform
