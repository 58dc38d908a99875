// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Modal showing. A modal window runs a nested loop until it closes; the other windows take
// no input meanwhile, while every timer keeps firing. The program runs Qt's own loop; tests put
// a loop of their own in its place.
#pragma once

#include <QDialog>

namespace platform {

class ModalLoop {
 public:
  virtual ~ModalLoop() = default;
  // Shows the window modally and returns its result once it has closed.
  virtual int run(QDialog& window) = 0;
};

// Installs the loop that showModal() uses (nullptr: Qt's own) and returns the previous one.
ModalLoop* setModalLoop(ModalLoop* loop);

// Shows the window modally; returns when it has closed, with its result.
int showModal(QDialog& window);

}  // namespace platform
