// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/frog_sprite.h"

#include <QPainterPath>

#include "tools/art/supersampled_canvas.h"

namespace art {

namespace {

// Not quite white, so the frog's cell reads as paper rather than as an empty cell.
const QColor kPaper(253, 253, 253);
const QColor kInk(24, 72, 28);
const QColor kSkin(96, 184, 60);
const QColor kSkinLight(168, 226, 104);
const QColor kSkinShade(62, 144, 46);
const QColor kBelly(252, 224, 76);
const QColor kBellyShade(232, 182, 44);
const QColor kMouth(222, 38, 44);
const QColor kEyeWhite(255, 255, 255);
const QColor kPupil(14, 14, 14);
constexpr double kInkWidth = 0.95;

// A rounded part of the frog: outlined, lit from the top left, shaded at the bottom right.
void drawPart(QPainter& painter, QPointF centre, double radiusX, double radiusY) {
  painter.setPen(QPen(kInk, kInkWidth));
  painter.setBrush(kSkin);
  painter.drawEllipse(centre, radiusX, radiusY);
  painter.setPen(Qt::NoPen);
  painter.save();
  QPainterPath inside;
  inside.addEllipse(centre, radiusX - kInkWidth / 2, radiusY - kInkWidth / 2);
  painter.setClipPath(inside);
  painter.setBrush(kSkinShade);
  painter.drawEllipse(centre + QPointF(radiusX * 0.35, radiusY * 0.55), radiusX * 0.9, radiusY * 0.6);
  painter.setBrush(kSkinLight);
  painter.drawEllipse(centre + QPointF(-radiusX * 0.35, -radiusY * 0.45), radiusX * 0.4, radiusY * 0.3);
  painter.restore();
}

void drawToes(QPainter& painter, QPointF heel, double outwards) {
  painter.setPen(QPen(kInk, kInkWidth));
  painter.setBrush(kSkin);
  for (const int toe : {2, 1, 0}) {
    painter.drawEllipse(heel + QPointF(outwards * (1.1 + toe * 1.45), toe * 0.2), 1.15, 0.9);
  }
}

void drawEye(QPainter& painter, QPointF centre, double lookSideways) {
  drawPart(painter, centre, 4.5, 4.3);
  painter.setPen(QPen(kInk, 0.6));
  painter.setBrush(kEyeWhite);
  painter.drawEllipse(centre + QPointF(0, 0.4), 3.1, 3.0);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPupil);
  painter.drawEllipse(centre + QPointF(lookSideways, 0.9), 1.7, 1.9);
  painter.setBrush(kEyeWhite);
  painter.drawEllipse(centre + QPointF(lookSideways - 0.6, 0.1), 0.65, 0.65);
}

}  // namespace

platform::Bitmap drawFrog() {
  SupersampledCanvas canvas(kFrogWidth, kFrogHeight, kPaper);
  canvas.paint([](QPainter& painter) {
    constexpr double kMiddle = 14.5;
    // Legs folded under the body: haunches out to the sides, toes on the ground.
    drawPart(painter, {kMiddle - 7.8, 19.6}, 4.6, 4.2);
    drawPart(painter, {kMiddle + 7.8, 19.6}, 4.6, 4.2);
    drawToes(painter, {kMiddle - 8.2, 23.6}, -1.0);
    drawToes(painter, {kMiddle + 8.2, 23.6}, 1.0);

    drawPart(painter, {kMiddle, 17.6}, 7.6, 6.9);
    painter.setPen(QPen(kBellyShade, 0.7));
    painter.setBrush(kBelly);
    painter.drawEllipse(QPointF(kMiddle, 19.2), 5.0, 4.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBelly.lighter(112));
    painter.drawEllipse(QPointF(kMiddle - 1.4, 17.8), 2.2, 1.6);

    // The hand resting on the ground on the viewer's left.
    drawPart(painter, {kMiddle - 5.2, 21.6}, 1.7, 2.6);
    drawToes(painter, {kMiddle - 4.6, 23.8}, 0.8);

    drawPart(painter, {kMiddle, 11.0}, 10.0, 5.4);
    drawEye(painter, {kMiddle - 5.0, 5.4}, 0.5);
    drawEye(painter, {kMiddle + 5.0, 5.4}, -0.5);

    // A wide smile with the red of the mouth at its middle.
    QPainterPath smile;
    smile.moveTo(kMiddle - 6.5, 11.8);
    smile.cubicTo(kMiddle - 3.5, 14.6, kMiddle + 3.5, 14.6, kMiddle + 6.5, 11.8);
    painter.setPen(QPen(kInk, 0.85, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMouth);
    painter.drawEllipse(QPointF(kMiddle, 13.6), 2.1, 1.25);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(kMiddle - 1.3, 10.2), 0.45, 0.4);
    painter.drawEllipse(QPointF(kMiddle + 1.3, 10.2), 0.45, 0.4);

    // The other arm raised on the viewer's right, waving.
    QPainterPath arm;
    arm.moveTo(kMiddle + 6.0, 16.5);
    arm.cubicTo(kMiddle + 10.5, 16.0, kMiddle + 12.5, 12.5, kMiddle + 12.8, 8.0);
    painter.setPen(QPen(kInk, 3.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arm);
    painter.setPen(QPen(kSkin, 1.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arm);
    const QPointF palm(kMiddle + 12.9, 6.4);
    painter.setPen(QPen(kInk, kInkWidth));
    painter.setBrush(kSkin);
    for (const QPointF finger : {QPointF(-2.2, -2.0), QPointF(-0.2, -3.1), QPointF(2.0, -2.3)}) {
      painter.drawEllipse(palm + finger, 1.0, 1.0);
    }
    painter.drawEllipse(palm, 2.1, 1.9);
    painter.setPen(Qt::NoPen);
    for (const QPointF finger : {QPointF(-1.5, -1.3), QPointF(-0.2, -2.0), QPointF(1.3, -1.5)}) {
      painter.drawEllipse(palm + finger, 0.75, 0.75);
    }
  });
  return canvas.toBitmap();
}

}  // namespace art
