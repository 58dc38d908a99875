/*
 * Runs a dialog through the installed loop, else through Qt's own exec(); the virtual loop pumps
 * events under its clock until the dialog is hidden or destroyed.
 */
#include "platform/qt/modal.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/core/virtual_clock.h"

namespace platform {

namespace {
ModalLoop* installedLoop = nullptr;
}

ModalLoop* setModalLoop(ModalLoop* loop) {
  ModalLoop* previous = installedLoop;
  installedLoop = loop;
  return previous;
}

int showModal(QDialog& window) {
  if (installedLoop != nullptr) return installedLoop->run(window);
  return window.exec();
}

int VirtualModalLoop::run(QDialog& window) {
  // The dialog may be deleted while events run; the result is then Rejected.
  QPointer<QDialog> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  window.setResult(QDialog::Rejected);
  window.show();
  // Lets the window be activated and its first control take the focus, as on a real screen.
  QCoreApplication::processEvents();
  clock_.runUntil([&] {
    QCoreApplication::processEvents();
    return guard.isNull() || !guard->isVisible();
  });
  const int result = guard.isNull() ? int{QDialog::Rejected} : guard->result();
  // Runs pending deleteLater() calls, which may destroy the dialog, so its result is read
  // beforehand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

}  // namespace platform
