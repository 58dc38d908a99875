// The program's main block: the application object, the timer backend and the error box.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "game/uPictures.h"
#include "platform/core/errors.h"
#include "platform/qt/error_box.h"
#include "platform/qt/qt_timer_backend.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QGuiApplication::setApplicationDisplayName("Jeu du Serpent");
  platform::QtTimerBackend timers;
  platform::setApplicationTimerBackend(&timers);
  platform::installMessageBoxErrorHandler();
  try {
    game::CreatePictures();
  } catch (const platform::Exception& error) {
    QMessageBox::critical(nullptr, "Jeu du Serpent", QString::fromUtf8(error.what()));
    return 1;
  }
  QMainWindow board;
  board.setWindowTitle("Jeu du Serpent");
  board.resize(844, 663);
  board.show();
  return application.exec();
}
