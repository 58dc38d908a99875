// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/run_game.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/dispatch.h"
#include "platform/qt/error_box.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_timer_backend.h"
#include "platform/qt/screen_density.h"
#include "platform/qt/termination.h"
#include "platform/qt/window_icon.h"
#include "ui/application_start.h"
#include "ui/best_score_file.h"
#include "ui/ufrmplateau.h"

namespace ui {

int runGame(int argc, char* argv[], const BeforeShow& beforeShow) {
  // The X window class, and the name the desktop's launchers and docks group the running
  // windows under: the StartupWMClass and the name of the desktop entry jeu-du-serpent.desktop.
  // No display name: Qt would append it to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Jeu du Serpent"));
  QGuiApplication::setDesktopFileName(QStringLiteral("jeu-du-serpent"));
  // The command line answered, then the window system; the program may end here.
  platform::useWholeDevicePixelRatios();
  const ApplicationStart start = startApplication(argc, argv);
  if (!start.application) return start.exitStatus;
  platform::quitOnTerminationSignals();
  platform::installFontSubstitutions();
  // The program's picture; the square renditions that panels and title bars look for come once
  // the board is on the screen: they make some 360 KB that the X server takes with each window,
  // which the board's first paint need not wait for.
  QApplication::setWindowIcon(platform::iconResource("MAINICON"));
  platform::QtTimerBackend timers;
  platform::setApplicationTimerBackend(&timers);
  platform::installMessageBoxErrorHandler(QStringLiteral("Jeu du Serpent"));

  BestScoreFile bestScores;
  std::unique_ptr<Tfrmplateau> frmplateau;
  try {
    frmplateau = std::make_unique<Tfrmplateau>(&bestScores);
  } catch (...) {
    // Without its pictures the board cannot be drawn: say why, and end.
    platform::reportCurrentException();
    return 1;
  }
  // Once the board is up and has read the scores: the icon's square renditions, and what became
  // of a file that could not be read.
  frmplateau->OnReady([&bestScores] {
    platform::addSquareIconsToEveryWindow("MAINICON");
    if (std::optional<std::string> notice = bestScores.TakeNotice()) platform::reportError(*notice);
  });
  if (beforeShow) beforeShow(*frmplateau);
  frmplateau->show();
  const int status = QApplication::exec();
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    // Natively on Wayland, Qt's own end of its connection to the compositor can wait forever: on a
    // loaded machine its reading thread is at times left waiting in the Wayland library for a read
    // that never comes, and the connection's end waits for that thread. The windows are closed and
    // the best scores saved by now: the program ends here, and the system closes the connection.
    frmplateau.reset();
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}

}  // namespace ui
