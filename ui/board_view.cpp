// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/board_view.h"

#include <QPainter>
#include <QRect>

#include "game/sprite_names.h"
#include "game/uPictures.h"
#include "platform/qt/drawing/pixmaps.h"

namespace ui {

BoardView::BoardView(const game::TPictures& pictures) {
  for (std::size_t sprite = 0; sprite < game::kSpriteCount; ++sprite) {
    const platform::Bitmap& picture = pictures.Of(static_cast<game::Sprite>(sprite));
    pixmaps_.emplace(&picture, platform::toPixmap(picture));
  }
}

void BoardView::DrawCell(int col, int row, const QRect& rect, QPainter& painter) const {
  picture_.EachPictureOn(col, row, [&](const platform::Bitmap& picture) { drawPicture(painter, rect.topLeft(), picture); });
}

void BoardView::drawPicture(QPainter& painter, const QPoint& at, const platform::Bitmap& picture) const {
  const auto found = pixmaps_.find(&picture);
  if (found != pixmaps_.end()) {
    painter.drawPixmap(at, found->second);
  } else {
    // A segment's own copy of its first picture, drawn for the first tick or two of a game.
    painter.drawImage(at, platform::toImage(picture));
  }
}

}  // namespace ui
