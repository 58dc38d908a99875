// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start up to a running QApplication: the command line answered, the window
// system chosen, and a display that cannot be opened reported in one French line with exit
// status 1, where Qt alone would abort with its own explanation and a core dump.
#pragma once

#include <QApplication>
#include <QMargins>
#include <memory>
#include <optional>
#include <string>

namespace ui {

struct ApplicationStart {
  // Null when the program ends here, with exitStatus.
  std::unique_ptr<QApplication> application;
  int exitStatus = 0;
  // The display Qt was given on the command line; none: DISPLAY's.
  std::optional<std::string> display;
  // The frame the window manager said, before the application was made, that it draws around
  // the board; none when it was not asked.
  std::optional<QMargins> boardFrame;
};

// argc is kept by the application: it must outlive it.
ApplicationStart startApplication(int& argc, char* argv[]);

}  // namespace ui
