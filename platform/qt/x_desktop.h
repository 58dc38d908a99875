// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X desktop the program is about to open on, read on a short connection of its own before Qt
// makes its application, when the scale the windows are drawn at can still be chosen: the density
// the desktop asks for, its monitors and the part of them panels leave free, and the frame the
// window manager draws around a window like the board.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>
#include <vector>

#include "platform/qt/screen_density.h"

namespace platform {

class XDesktop {
 public:
  // None when no X server answers on that display (null: DISPLAY's).
  static std::unique_ptr<XDesktop> open(const char* display);
  ~XDesktop();
  XDesktop(const XDesktop&) = delete;
  XDesktop& operator=(const XDesktop&) = delete;

  // Xft.dpi, which Qt's xcb platform scales by; 96, Qt's own, when the desktop does not set it.
  int dpi() const;
  // The monitors (RandR 1.5), which Qt makes its screens of, in device pixels; the whole X
  // screen as one where the server has no such list.
  std::vector<Monitor> monitors() const;
  // The part of the X screen that panels and docks leave free (_NET_WORKAREA, the first
  // desktop's, as Qt reads it); none where the window manager does not say.
  std::optional<QRect> workArea() const;
  // The frame the window manager says it draws around a normal window of that fixed size, asked
  // as for the board (frame_extents.h), within the same bound; none when it does not say.
  std::optional<QMargins> frameOfWindow(const QSize& size) const;

 private:
  struct Connection;
  explicit XDesktop(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace platform
