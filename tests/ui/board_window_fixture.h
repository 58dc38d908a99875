// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window shown on the offscreen platform, in virtual time, with the means to reach its
// parts, play it from the menu and press keys on it.
#pragma once

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWindow>

#include "platform/core/bitmap.h"
#include "platform/qt/drawing/draw_grid.h"
#include "platform/qt/drawing/pixmaps.h"
#include "ui/ufrmplateau.h"
#include "tests/support/ui_test.h"

namespace ui::testing {

class BoardTest : public test_support::UiTest {
 protected:
  // The board shown and, once the window system's answer is in, the active window.
  BoardTest() {
    board.show();
    QCoreApplication::processEvents();
  }

  template <class Widget = QWidget>
  Widget& part(const char* name) {
    return test_support::childNamed<Widget>(board, name);
  }
  QAction& action(const char* name) { return part<QAction>(name); }
  game::BoardGame& game() { return board.Game(); }
  platform::TDrawGrid& grid() { return part<platform::TDrawGrid>("Grille"); }

  // "Nouvelle partie" from the menu, the countdown run out. The window system's answer to the
  // board asking for the keyboard back is let in, as the program's own loop would.
  void startGame() {
    action("Nouveau1").trigger();
    QCoreApplication::processEvents();
  }
  // Moves the frog out of the way of a snake that keeps to row 4.
  void frogAside() {
    game().FrogCol = 0;
    game().FrogRow = 18;
  }
  int headColumn() { return (*game().Segments)[0]->Col; }

  QImage grabGrid() { return grid().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // The 32 x 32 pixels of a cell, as the grid shows them.
  QImage cell(const QImage& grabbed, int col, int row) { return grabbed.copy(grid().cellRect(col, row)); }
  static QImage picture(const platform::Bitmap& bitmap) {
    return platform::toImage(bitmap).convertToFormat(QImage::Format_RGB32);
  }
  static QImage filled(int width, int height, const QColor& colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }
  // A key pressed and released on the board, through the window system as a player types it.
  void pressOnBoard(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(board.windowHandle(), key, modifiers);
  }

  Tfrmplateau board;
};

}  // namespace ui::testing
