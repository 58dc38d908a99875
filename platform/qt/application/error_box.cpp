// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/application/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <iostream>

#include "platform/core/dispatch.h"

namespace platform {

void installMessageBoxErrorHandler(const QString& title) {
  setErrorHandler([title](std::string_view message) {
    // Also on standard error, for whoever started the program from a terminal or a script.
    std::cerr << QCoreApplication::applicationName().toStdString() << ": " << message << std::endl;
    QMessageBox::critical(QApplication::activeWindow(), title,
                          QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
  });
}

}  // namespace platform
