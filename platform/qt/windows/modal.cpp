// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/windows/modal.h"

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

}  // namespace platform
