// Starts the program: the application object, the timer backend and the error handler.
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

#include "game/pictures.h"
#include "platform/core/dispatch.h"
#include "platform/core/errors.h"
#include "platform/qt/qt_timer_backend.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  platform::QtTimerBackend timers;
  platform::setApplicationTimerBackend(&timers);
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
