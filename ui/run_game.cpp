// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/run_game.h"

#include <QApplication>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/dispatch.h"
#include "platform/qt/application/error_box.h"
#include "platform/qt/windows/font_families.h"
#include "platform/qt/drawing/pixmaps.h"
#include "platform/qt/application/qt_timer_backend.h"
#include "platform/qt/windows/screen_density.h"
#include "platform/qt/application/termination.h"
#include "platform/wayland/qt_window_system.h"
#include "platform/x11/x11_window_system.h"
#include "ui/application_start.h"
#include "ui/best_score_file.h"
#include "ui/ufrmplateau.h"

namespace ui {

namespace {

// Well within the second in which the session's end expects a program to be gone.
constexpr std::chrono::milliseconds kSavesAtTheEnd{500};

}  // namespace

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
  // The desktop the windows ask: X11's where Qt has an X connection, else Qt's own answers.
  std::unique_ptr<platform::x11::X11WindowSystem> x11 =
      platform::x11::X11WindowSystem::ofApplication(start.display ? start.display->c_str() : nullptr);
  platform::wayland::QtWindowSystem qtAlone;
  platform::WindowSystem& desktop = x11 ? static_cast<platform::WindowSystem&>(*x11) : qtAlone;
  const platform::ScopedWindowSystem installed(desktop);

  BestScoreFile bestScores;
  std::unique_ptr<Tfrmplateau> frmplateau;
  try {
    frmplateau = std::make_unique<Tfrmplateau>(&bestScores);
  } catch (...) {
    // Without its pictures the board cannot be drawn: say why, and end.
    platform::reportCurrentException();
    return 1;
  }
  // The frame measured for the board before the application was made: its window takes it
  // instead of asking the window manager again.
  if (x11 && start.boardFrame) x11->frameMeasuredBefore(*frmplateau, *start.boardFrame);
  // Once the board is up: the icon's square renditions.
  frmplateau->OnReady([&desktop] { desktop.addSquareIconsToEveryWindow("MAINICON"); });
  if (beforeShow) beforeShow(*frmplateau);
  frmplateau->show();
  const int status = QApplication::exec();
  frmplateau.reset();
  // A record saved just before the end gets a moment to reach its file; a save that waits on
  // the file system longer (a network folder gone) cannot be stopped, and the program ends
  // without it: the file is then the old one, whole, the replacement being atomic.
  if (!bestScores.FinishSaves(kSavesAtTheEnd)) platform::endWithoutWaiting(status);
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    // Natively on Wayland, Qt's own end of its connection to the compositor can wait forever: on a
    // loaded machine its reading thread is at times left waiting in the Wayland library for a read
    // that never comes, and the connection's end waits for that thread. The windows are closed and
    // the best scores saved by now: the program ends here, and the system closes the connection.
    platform::endWithoutWaiting(status);
  }
  return status;
}

}  // namespace ui
