// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as Qt alone tells it, where the program has no X connection: natively on Wayland,
// and on the offscreen platform. A Wayland client is told only whether one of its windows has the
// keyboard; frames come from Qt once a window shows; task bars follow the compositor's own rules.
#pragma once

#include "platform/desktop/window_system.h"

namespace platform::wayland {

class QtWindowSystem final : public WindowSystem {
 public:
  // One of the program's windows, as Qt says, or none that the program can tell.
  KeyboardHolder keyboardHolder() override;
  // Qt's own request (QWindow::requestActivate), which a compositor may refuse.
  void askForTheKeyboard(QWidget& window) override;
  // None: Qt knows the frame once the window shows.
  std::optional<QMargins> frameBeforeMapping(QWidget& window) override;
  std::vector<Screen> screens() override;
  // Nothing: the compositor takes the icon the desktop entry names.
  void addSquareIconsToEveryWindow(std::string_view name) override;
  // Nothing: no protocol lets a client keep a window out of task bars.
  void keepOutOfTaskBars(QWidget& window) override;
};

}  // namespace platform::wayland
