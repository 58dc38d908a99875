#include "tests/support/virtual_modal_loop.h"

#include <QCoreApplication>
#include <QPointer>

namespace test_support {

int VirtualModalLoop::run(QDialog& window) {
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
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return result;
}

}  // namespace test_support
