// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// BoardView: the board's cells as the grid draws them. It holds the sprite set as native
// pixmaps, made once, and draws in each cell the pictures the game's board picture lists there.
#pragma once

#include <QPixmap>
#include <unordered_map>

#include "game/board_picture.h"
#include "platform/core/bitmap.h"

class QPainter;
class QPoint;
class QRect;

namespace game {
class TPictures;
}

namespace ui {

class BoardView final {
 public:
  explicit BoardView(const game::TPictures& pictures);
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Before each paint of the grid: what every cell shows, taken from the game as it stands.
  void BeginPaint(const game::BoardGame& game) { picture_.Take(game); }
  // Draws the pictures of that cell, within rect, over its background.
  void DrawCell(int col, int row, const QRect& rect, QPainter& painter) const;

 private:
  void drawPicture(QPainter& painter, const QPoint& at, const platform::Bitmap& picture) const;

  // Converting a bitmap at every draw costs twice the time of drawing a pixmap made once.
  std::unordered_map<const platform::Bitmap*, QPixmap> pixmaps_;
  game::BoardPicture picture_;
};

}  // namespace ui
