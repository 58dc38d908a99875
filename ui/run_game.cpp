#include "ui/run_game.h"

#include <QApplication>
#include <memory>

#include "platform/core/dispatch.h"
#include "platform/qt/error_box.h"
#include "platform/qt/fonts.h"
#include "platform/qt/pictures.h"
#include "platform/qt/qt_timer_backend.h"
#include "platform/qt/screen_density.h"
#include "platform/qt/termination.h"
#include "ui/ufrmplateau.h"

namespace ui {

int runGame(int argc, char* argv[], const BeforeShow& beforeShow) {
  // The X window class, and the name the desktop's launchers and docks group the running
  // windows under: the StartupWMClass and the name of the desktop entry jeu-du-serpent.desktop.
  // No display name: Qt would append it to every window's caption.
  QApplication::setApplicationName(QStringLiteral("Jeu du Serpent"));
  QGuiApplication::setDesktopFileName(QStringLiteral("jeu-du-serpent"));
  platform::useWholeDevicePixelRatios();
  QApplication application(argc, argv);
  platform::quitOnTerminationSignals();
  platform::installFontSubstitutions();
  QApplication::setWindowIcon(platform::iconResource("MAINICON"));
  platform::QtTimerBackend timers;
  platform::setApplicationTimerBackend(&timers);
  platform::installMessageBoxErrorHandler(QStringLiteral("Jeu du Serpent"));

  std::unique_ptr<Tfrmplateau> frmplateau;
  try {
    frmplateau = std::make_unique<Tfrmplateau>();
  } catch (...) {
    // Without its pictures the board cannot be drawn: say why, and end.
    platform::reportCurrentException();
    return 1;
  }
  if (beforeShow) beforeShow(*frmplateau);
  frmplateau->show();
  return application.exec();
}

}  // namespace ui
