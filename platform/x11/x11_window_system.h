// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as X11 tells it, on Qt's own connection: the window manager's record of the active
// window and the input focus (EWMH), its frame before mapping, _NET_WM_ICON and _NET_WM_STATE.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/desktop/window_system.h"

namespace platform::x11 {

class XConnection;

class X11WindowSystem final : public WindowSystem {
 public:
  // None when the application is not on X (`display`: the display name Qt was given, null for
  // DISPLAY's).
  static std::unique_ptr<X11WindowSystem> ofApplication(const char* display);
  ~X11WindowSystem() override;

  // The frame measured for the window before the application was made (for the board, on a
  // connection of the program's own): the window's first question takes it instead of asking the
  // window manager again.
  void frameMeasuredBefore(QWidget& window, const QMargins& frame);

  // The window manager's record, read only once the program has lost the keyboard or asks for
  // it, so that none of it costs the start a round trip.
  KeyboardHolder keyboardHolder() override;
  // As EWMH has an application ask, with the time of the player's last action in the program;
  // Qt's own request where no window manager keeps the record.
  void askForTheKeyboard(QWidget& window) override;
  std::optional<QMargins> frameBeforeMapping(QWidget& window) override;
  // The manager's _NET_FRAME_EXTENTS where it says it sets them, and nothing until it has: Qt,
  // before they are set, reckons the frame from the windows around the program's, and may catch
  // one half built (KWin sizes its frame before it moves the window down into it). Qt's record
  // under a manager that sets none.
  QMargins frameAround(QWidget& window) override;
  std::vector<Screen> screens() override;
  void addSquareIconsToEveryWindow(std::string_view name) override;
  // _NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER, set on the window before it maps.
  void keepOutOfTaskBars(QWidget& window) override;

 protected:
  // A new _NET_FRAME_EXTENTS on one of the program's windows tells of a new frame.
  void listenForFrames() override;

 private:
  class Keyboard;
  class FrameNews;
  explicit X11WindowSystem(std::unique_ptr<XConnection> connection);

  std::unique_ptr<XConnection> x_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<FrameNews> frameNews_;
  // What the system's helpers hang on, gone with it.
  QObject helpers_;
  QPointer<QWidget> measuredWindow_;
  QMargins measuredFrame_;
};

}  // namespace platform::x11
