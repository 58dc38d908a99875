/*
 * Shows errors passed to the handler in a modal message box.
 */
#include "platform/qt/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/core/dispatch.h"

namespace platform {

void installMessageBoxErrorHandler(const QString& title) {
  // The title is copied, since the handler outlives this call.
  setErrorHandler([title](std::string_view message) {
    QMessageBox::critical(QApplication::activeWindow(), title,
                          QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  });
}

}  // namespace platform
