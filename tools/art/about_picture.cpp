// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainterPath>

#include "tools/art/supersampled_canvas.h"
#include "tools/art/window_pictures.h"

namespace art {

namespace {

// The window behind the picture is the usual dialog grey; the card stands out from it.
const QColor kWindowGrey(240, 240, 240);
const QColor kBark(128, 86, 46);
const QColor kBarkDark(76, 48, 24);
const QColor kBarkLight(176, 128, 76);
const QColor kLeaf(70, 160, 56);
const QColor kInk(22, 78, 30);
const QColor kSkin(92, 182, 60);
const QColor kSkinLight(176, 230, 112);
const QColor kSaddle(34, 110, 40);
const QColor kSaddleCentre(214, 234, 104);
const QColor kTongue(214, 32, 40);

// A stretch of the snake's body: a path from the tail's end towards the head, and the body's
// thickness at its start and its end.
struct BodyStretch {
  QPainterPath path;
  double startRadius;
  double endRadius;
};

// Draws a stretch as overlapping discs along its path, layer after layer, so that it reads as
// one rounded tube, outlined, lit from the top left.
void drawStretch(QPainter& painter, const BodyStretch& stretch, double pathOffset) {
  constexpr int kSteps = 160;
  const auto discs = [&](const QColor& colour, double grow, double shrink, QPointF shift) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (int step = 0; step <= kSteps; ++step) {
      const double t = static_cast<double>(step) / kSteps;
      const double radius = stretch.startRadius + (stretch.endRadius - stretch.startRadius) * t;
      const double drawn = radius * shrink + grow;
      if (drawn > 0) painter.drawEllipse(stretch.path.pointAtPercent(t) + shift * radius, drawn, drawn);
    }
  };
  discs(kInk, 0.9, 1.0, {0, 0});
  discs(kSkin, 0.0, 1.0, {0, 0});
  discs(kSkinLight, 0.0, 0.45, {-0.3, -0.35});

  // Saddles every few pixels along the back, turned with the body.
  const double length = stretch.path.length();
  for (double along = std::fmod(pathOffset, 7.0) + 3.5; along < length - 2; along += 7.0) {
    const double t = stretch.path.percentAtLength(along);
    const double radius = stretch.startRadius + (stretch.endRadius - stretch.startRadius) * t;
    if (radius < 2.2) continue;
    painter.save();
    painter.translate(stretch.path.pointAtPercent(t));
    painter.rotate(-stretch.path.angleAtPercent(t));
    QPainterPath diamond;
    diamond.moveTo(-radius * 0.85, 0);
    diamond.lineTo(0, -radius * 0.62);
    diamond.lineTo(radius * 0.85, 0);
    diamond.lineTo(0, radius * 0.62);
    diamond.closeSubpath();
    painter.setBrush(kSaddle);
    painter.drawPath(diamond);
    painter.setBrush(kSaddleCentre);
    painter.drawEllipse(QPointF(0, 0), radius * 0.17, radius * 0.17);
    painter.restore();
  }
}

QPainterPath branchLine() {
  QPainterPath branch;
  branch.moveTo(5.0, 30.0);
  branch.cubicTo(40.0, 32.0, 80.0, 22.0, 113.0, 25.0);
  return branch;
}

void drawBranch(QPainter& painter) {
  const QPainterPath branch = branchLine();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kBarkDark, 8.0, Qt::SolidLine, Qt::FlatCap));
  painter.drawPath(branch);
  painter.setPen(QPen(kBark, 6.2, Qt::SolidLine, Qt::FlatCap));
  painter.drawPath(branch);
  painter.setPen(QPen(kBarkLight, 1.4, Qt::SolidLine, Qt::FlatCap));
  painter.drawPath(branch.translated(0, -1.6));
  // A twig with a leaf, and a knot in the bark.
  QPainterPath twig;
  twig.moveTo(92.0, 23.0);
  twig.cubicTo(95.0, 17.0, 99.0, 13.0, 104.0, 11.0);
  painter.setPen(QPen(kBarkDark, 2.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(twig);
  painter.setPen(QPen(kBark, 1.2, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(twig);
  // Leaves, each a pointed oval from its stalk, with a paler rib.
  const auto drawLeaf = [&](QPointF stalk, double angle, double length) {
    painter.save();
    painter.translate(stalk);
    painter.rotate(angle);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.cubicTo(length * 0.3, -length * 0.38, length * 0.75, -length * 0.3, length, 0);
    leaf.cubicTo(length * 0.75, length * 0.3, length * 0.3, length * 0.38, 0, 0);
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(kLeaf);
    painter.drawPath(leaf);
    painter.setPen(QPen(kLeaf.lighter(140), 0.6));
    painter.drawLine(QPointF(length * 0.1, 0), QPointF(length * 0.85, 0));
    painter.restore();
  };
  drawLeaf({103.0, 11.5}, -35.0, 11.0);
  drawLeaf({16.0, 31.5}, 70.0, 10.0);
  drawLeaf({19.0, 31.0}, 115.0, 8.5);
  drawLeaf({86.0, 26.5}, 60.0, 9.0);
  painter.setPen(QPen(kBarkDark, 0.9));
  painter.setBrush(kBarkDark.lighter(130));
  painter.drawEllipse(QPointF(24.0, 30.5), 1.6, 1.1);
}

void drawHead(QPainter& painter, QPointF centre) {
  QPainterPath tongue;
  tongue.moveTo(centre + QPointF(0.5, 6.0));
  tongue.lineTo(centre + QPointF(0.5, 13.5));
  tongue.lineTo(centre + QPointF(-1.8, 16.0));
  tongue.moveTo(centre + QPointF(0.5, 13.5));
  tongue.lineTo(centre + QPointF(2.8, 16.0));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kTongue, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tongue);

  painter.setPen(QPen(kInk, 1.0));
  QRadialGradient skin(centre + QPointF(-3.0, -3.0), 11.0);
  skin.setColorAt(0.0, kSkinLight);
  skin.setColorAt(0.5, kSkin);
  skin.setColorAt(1.0, kSkin.darker(120));
  painter.setBrush(skin);
  painter.drawEllipse(centre, 11.0, 8.6);

  for (const double side : {-1.0, 1.0}) {
    const QPointF eye = centre + QPointF(side * 5.0, -3.6);
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(Qt::white);
    painter.drawEllipse(eye, 3.7, 3.9);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 10, 10));
    painter.drawEllipse(eye + QPointF(-side * 0.6 - 0.4, 0.6), 1.8, 2.1);
    painter.setBrush(Qt::white);
    painter.drawEllipse(eye + QPointF(-side * 0.6 - 1.1, -0.3), 0.7, 0.7);
    painter.setBrush(kInk);
    painter.drawEllipse(centre + QPointF(side * 1.8, 1.6), 0.6, 0.5);
  }
  QPainterPath smile;
  smile.moveTo(centre + QPointF(-6.0, 3.4));
  smile.cubicTo(centre + QPointF(-2.8, 6.8), centre + QPointF(2.8, 6.8), centre + QPointF(6.0, 3.4));
  painter.setPen(QPen(kInk, 0.9, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(smile);
}

}  // namespace

platform::Bitmap drawAboutPicture() {
  SupersampledCanvas canvas(kAboutWidth, kAboutHeight, kWindowGrey);
  canvas.paint([](QPainter& painter) {
    const QRectF card(3.0, 2.0, 110.0, 134.0);
    // A soft shadow below and to the right of the card, fading out over a few pixels.
    painter.setPen(Qt::NoPen);
    for (int ring = 6; ring >= 1; --ring) {
      painter.setBrush(QColor(0, 0, 0, 12));
      painter.drawRoundedRect(card.translated(2.5, 3.0).adjusted(-ring * 0.6, -ring * 0.6, ring * 0.6, ring * 0.6),
                              4.0 + ring * 0.6, 4.0 + ring * 0.6);
    }
    painter.setPen(QPen(QColor(206, 206, 206), 0.8));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(card, 4.0, 4.0);
    painter.setClipRect(card.adjusted(0.5, 0.5, -0.5, -0.5));

    // The tail lies along the top of the branch; the body coils once round it, crossing in
    // front twice and behind once, then hangs down in an S to the head.
    BodyStretch tail{{}, 0.6, 3.8};
    tail.path.moveTo(11.0, 25.0);
    tail.path.cubicTo(20.0, 24.5, 32.0, 23.0, 40.0, 21.0);
    BodyStretch firstCrossing{{}, 3.8, 4.1};
    firstCrossing.path.moveTo(40.0, 21.0);
    firstCrossing.path.cubicTo(45.0, 20.0, 46.0, 29.0, 47.5, 35.0);
    BodyStretch behind{{}, 4.1, 4.3};
    behind.path.moveTo(47.5, 35.0);
    behind.path.cubicTo(49.0, 41.0, 55.0, 38.0, 56.0, 18.0);
    BodyStretch hanging{{}, 4.3, 5.6};
    hanging.path.moveTo(56.0, 18.0);
    hanging.path.cubicTo(57.0, 13.5, 62.0, 16.0, 63.5, 30.0);
    hanging.path.cubicTo(65.0, 44.0, 45.0, 50.0, 47.0, 65.0);
    hanging.path.cubicTo(49.0, 79.0, 75.0, 78.0, 73.0, 92.0);
    hanging.path.cubicTo(72.0, 98.0, 66.0, 101.0, 61.0, 104.0);

    // The snake's shadow on the card, where it hangs free.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 18));
    for (int step = 30; step <= 200; ++step) {
      const double t = step / 200.0;
      painter.drawEllipse(hanging.path.pointAtPercent(t) + QPointF(3.0, 3.5), 5.4, 5.4);
    }
    painter.drawEllipse(QPointF(62.5, 117.5), 11.5, 9.0);

    drawStretch(painter, behind, 0.0);
    drawBranch(painter);
    drawStretch(painter, tail, 0.0);
    drawStretch(painter, firstCrossing, 0.0);
    drawStretch(painter, hanging, 0.0);
    drawHead(painter, {59.5, 113.0});
  });
  return canvas.toBitmap();
}

}  // namespace art
