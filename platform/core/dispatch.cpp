// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/dispatch.h"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

void writeToStandardError(std::string_view message) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

ErrorHandler& installedHandler() {
  static ErrorHandler handler = writeToStandardError;
  return handler;
}

}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
  ErrorHandler previous = std::move(installedHandler());
  installedHandler() = handler ? std::move(handler) : ErrorHandler(writeToStandardError);
  return previous;
}

void reportError(std::string_view message) { installedHandler()(message); }

void reportCurrentException() noexcept {
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      reportError(error.what());
    } catch (...) {
      reportError("Erreur inconnue");
    }
  } catch (...) {
    // An error handler that fails itself has nowhere left to report to.
    writeToStandardError("Erreur lors de l'affichage d'une erreur");
  }
}

}  // namespace platform
