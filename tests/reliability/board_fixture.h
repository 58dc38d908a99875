// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A real board window on the offscreen platform, in virtual time, with the means to play it:
// the menu, keys on the board, the window shown over it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <memory>

#include "board_state.h"
#include "ui/ufrmplateau.h"
#include "tests/support/ui_test.h"

namespace reliability {

class BoardFixture : public test_support::UiTest {
 public:
  // A window that waits for the player, the name of a best score, is closed at once, as the
  // window manager would: the record keeps the name offered.
  BoardFixture() {
    loop.setPlayer([](QDialog& waiting) { waiting.close(); });
    openBoard();
  }

  // A new run of the program: a fresh board window.
  void openBoard() {
    board.reset();
    board = std::make_unique<Tfrmplateau>();
    board->show();
  }
  game::BoardGame& game() { return board->Game(); }
  PlayState state() const { return playStateOf(*board); }
  // A menu entry, as the player chooses it: not while a window is shown over the board. The
  // command over, the loop it returns to carries out what it queued (the close of "Quitter").
  bool choose(const char* entry) {
    if (QApplication::activeModalWidget() != nullptr) return false;
    board->findChild<QAction*>(entry)->trigger();
    QCoreApplication::sendPostedEvents();
    return true;
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(board->windowHandle(), key, modifiers);
  }
  // The window manager's close on the window shown over the board, if any.
  static bool closeModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return false;
    modal->close();
    return true;
  }
  // Moves the frog out of the way of a snake that keeps to row 4.
  void frogAside() {
    game().FrogCol = 0;
    game().FrogRow = 18;
  }

  std::unique_ptr<Tfrmplateau> board;
};

}  // namespace reliability
