// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPainterPath>

#include "tools/art/supersampled_canvas.h"
#include "tools/art/window_pictures.h"

namespace art {

namespace {

const QColor kLine(128, 128, 128);
const QColor kArrow(104, 104, 104);
const QColor kFace(246, 246, 246);

enum class Arrow { Up, Down, Left, Right };

// One key seen from slightly above: the key's outline, its top face set in from the sides and
// raised above its front skirt, and the arrow on the face.
void drawKey(QPainter& painter, const QRectF& key, Arrow arrow) {
  painter.setPen(QPen(kLine, 1.2));
  painter.setBrush(Qt::white);
  painter.drawRoundedRect(key, 4.0, 4.0);
  const QRectF face = key.adjusted(3.5, 2.5, -3.5, -8.0);
  painter.setBrush(kFace);
  painter.drawRoundedRect(face, 3.0, 3.0);
  // The corners of the face run down to those of the key, so the skirt reads as slanted sides.
  painter.setPen(QPen(kLine, 0.8));
  painter.drawLine(face.bottomLeft() + QPointF(1.0, -0.8), key.bottomLeft() + QPointF(1.6, -1.4));
  painter.drawLine(face.bottomRight() + QPointF(-1.0, -0.8), key.bottomRight() + QPointF(-1.6, -1.4));

  painter.save();
  painter.translate(face.center());
  painter.rotate(arrow == Arrow::Up ? 0 : arrow == Arrow::Right ? 90 : arrow == Arrow::Down ? 180 : 270);
  painter.setPen(QPen(kArrow, 2.0, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(0, 8.0), QPointF(0, -2.0));
  QPainterPath head;
  head.moveTo(0, -9.0);
  head.lineTo(6.0, -1.5);
  head.lineTo(-6.0, -1.5);
  head.closeSubpath();
  painter.setPen(QPen(kArrow, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(kArrow);
  painter.drawPath(head);
  painter.restore();
}

}  // namespace

platform::Bitmap drawArrowKeys() {
  SupersampledCanvas canvas(kArrowKeysWidth, kArrowKeysHeight, QColor(255, 255, 255));
  canvas.paint([](QPainter& painter) {
    constexpr double kKeyWidth = 29.0;
    constexpr double kKeyHeight = 41.0;
    constexpr double kGap = 2.0;
    constexpr double kLeft = 1.5;
    constexpr double kTop = 1.5;
    const double secondRow = kTop + kKeyHeight + kGap;
    drawKey(painter, QRectF(kLeft + kKeyWidth + kGap, kTop, kKeyWidth, kKeyHeight), Arrow::Up);
    drawKey(painter, QRectF(kLeft, secondRow, kKeyWidth, kKeyHeight), Arrow::Left);
    drawKey(painter, QRectF(kLeft + kKeyWidth + kGap, secondRow, kKeyWidth, kKeyHeight), Arrow::Down);
    drawKey(painter, QRectF(kLeft + 2 * (kKeyWidth + kGap), secondRow, kKeyWidth, kKeyHeight), Arrow::Right);
  });
  return canvas.toBitmap();
}

}  // namespace art
