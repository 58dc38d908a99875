// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A desktop the window tests drive: where the keyboard is (another program, no window, nowhere it
// can tell, or one of the program's windows, which Qt is told too), news of its moves, frames
// and screens of the test's choosing; it records what the program asks of it.
#pragma once

#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/window_system.h"

namespace test_support {

class FakeWindowSystem final : public platform::WindowSystem {
 public:
  FakeWindowSystem();
  ~FakeWindowSystem() override;

  // Another program's window becomes the active one: none of the program's windows is.
  void activateAnotherApplication();
  // Another program's window takes the keyboard and the desktop's record says so, but the program
  // is not told that it has lost it (as on X when a window of the program closes with the
  // keyboard and the window manager hands it on later).
  void anotherApplicationTakesTheKeyboardUntold();
  // None of the program's windows is the active one, and the keyboard is on no window at all.
  void leaveTheKeyboardOnNoWindow();
  // None of the program's windows is the active one, and the desktop keeps no record of where the
  // keyboard went (as on Wayland): only Qt tells the program.
  void loseTheKeyboardUntracked();
  // The desktop makes the window the active one, as when the player clicks it.
  void activateFromWindowSystem(QWidget& window);

  // Whether a request for the keyboard is granted, as most window managers do, or refused (as
  // weston's XWayland one does while one of its Wayland windows has it).
  bool grantsTheKeyboard = true;
  // The windows the program asked the keyboard for, in order; null for one gone since.
  std::vector<QPointer<QWidget>> keyboardRequests;
  // The frame the window manager is to answer for that window before it maps.
  std::map<const QWidget*, QMargins> frames;
  // The frame the window manager says it drew around that shown window; none set: Qt's.
  std::map<const QWidget*, QMargins> framesDrawn;
  // The window manager draws that frame around the window, and says so.
  void drawFrame(QWidget& window, const QMargins& frame);
  // The screens the desktop has; none set: Qt's.
  std::optional<std::vector<platform::Screen>> screenList;
  // The icon resources asked for every window, and the object names of the windows kept out of
  // task bars, as they were asked.
  std::vector<std::string> squareIcons;
  std::vector<std::string> keptOutOfTaskBars;

  platform::KeyboardHolder keyboardHolder() override;
  void askForTheKeyboard(QWidget& window) override;
  std::optional<QMargins> frameBeforeMapping(QWidget& window) override;
  QMargins frameAround(QWidget& window) override;
  std::vector<platform::Screen> screens() override;
  void addSquareIconsToEveryWindow(std::string_view name) override;
  void keepOutOfTaskBars(QWidget& window) override;

 private:
  // The desktop's record of the keyboard while Qt says none of the program's windows has it.
  enum class Record { ThisProgram, NoWindow, AnotherProgram, Untracked };
  void recordAndTell(Record record, bool deactivate);

  Record record_ = Record::ThisProgram;
  QMetaObject::Connection followsQt_;
};

}  // namespace test_support
