// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X desktop the program is about to open on, read on a short connection of its own before Qt
// makes its application.
#pragma once

#include <memory>

#include "platform/desktop/desktop_at_start.h"

namespace platform::x11 {

class XConnection;

class XDesktopAtStart final : public DesktopAtStart {
 public:
  // None when no X server answers on that display (null: DISPLAY's).
  static std::unique_ptr<XDesktopAtStart> open(const char* display);
  ~XDesktopAtStart() override;

  // Xft.dpi, which Qt's xcb platform scales by.
  int dotsPerInch() const override;
  // The monitors (RandR 1.5), which Qt makes its screens of, in device pixels; the whole X screen
  // as one where the server has no such list.
  std::vector<Monitor> monitors() const override;
  // _NET_WORKAREA, the first desktop's, as Qt reads it.
  std::optional<QRect> workArea() const override;
  // Asked of an unmapped window of that size, made and destroyed for the question, as for the
  // board (frame_request.h), within the same bound.
  std::optional<QMargins> frameOfWindow(const QSize& size) const override;

 private:
  explicit XDesktopAtStart(std::unique_ptr<XConnection> connection);
  std::unique_ptr<XConnection> x_;
};

}  // namespace platform::x11
