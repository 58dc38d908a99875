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
    diamond.moveTo(-radius * 0.55, 0);
    diamond.lineTo(0, -radius * 0.6);
    diamond.lineTo(radius * 0.55, 0);
    diamond.lineTo(0, radius * 0.6);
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
  QPainterPath leaf;
  leaf.moveTo(103.0, 11.5);
  leaf.cubicTo(105.0, 5.0, 110.0, 4.0, 113.0, 4.5);
  leaf.cubicTo(112.0, 10.0, 108.0, 13.0, 103.0, 11.5);
  painter.setPen(QPen(kInk, 0.8));
  painter.setBrush(kLeaf);
  painter.drawPath(leaf);
  painter.setPen(QPen(kBarkDark, 0.9));
  painter.setBrush(kBarkDark.lighter(130));
  painter.drawEllipse(QPointF(24.0, 30.5), 1.6, 1.1);
}

void drawHead(QPainter& painter, QPointF centre) {
  QPainterPath tongue;
  tongue.moveTo(centre + QPointF(0.5, 6.0));
  tongue.lineTo(centre + QPointF(0.5, 12.5));
  tongue.lineTo(centre + QPointF(-1.8, 15.0));
  tongue.moveTo(centre + QPointF(0.5, 12.5));
  tongue.lineTo(centre + QPointF(2.8, 15.0));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kTongue, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tongue);

  painter.setPen(QPen(kInk, 1.0));
  QRadialGradient skin(centre + QPointF(-3.0, -3.0), 11.0);
  skin.setColorAt(0.0, kSkinLight);
  skin.setColorAt(0.5, kSkin);
  skin.setColorAt(1.0, kSkin.darker(120));
  painter.setBrush(skin);
  painter.drawEllipse(centre, 10.0, 7.8);

  for (const double side : {-1.0, 1.0}) {
    const QPointF eye = centre + QPointF(side * 4.6, -3.4);
    painter.setPen(QPen(kInk, 0.9));
    painter.setBrush(Qt::white);
    painter.drawEllipse(eye, 3.4, 3.6);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(10, 10, 10));
    painter.drawEllipse(eye + QPointF(-side * 0.6 - 0.4, 0.6), 1.8, 2.1);
    painter.setBrush(Qt::white);
    painter.drawEllipse(eye + QPointF(-side * 0.6 - 1.1, -0.3), 0.7, 0.7);
    painter.setBrush(kInk);
    painter.drawEllipse(centre + QPointF(side * 1.8, 1.6), 0.6, 0.5);
  }
  QPainterPath smile;
  smile.moveTo(centre + QPointF(-5.5, 3.0));
  smile.cubicTo(centre + QPointF(-2.5, 6.2), centre + QPointF(2.5, 6.2), centre + QPointF(5.5, 3.0));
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

    BodyStretch tail{{}, 0.6, 3.6};
    tail.path.moveTo(14.0, 24.5);
    tail.path.cubicTo(24.0, 25.5, 36.0, 24.5, 46.0, 23.0);
    BodyStretch firstTurn{{}, 3.6, 3.9};
    firstTurn.path.moveTo(46.0, 23.0);
    firstTurn.path.cubicTo(50.0, 23.0, 52.0, 30.0, 52.0, 34.0);
    BodyStretch behind{{}, 3.9, 4.1};
    behind.path.moveTo(52.0, 34.0);
    behind.path.cubicTo(53.0, 38.0, 59.0, 37.0, 60.0, 26.0);
    BodyStretch hanging{{}, 4.1, 5.0};
    hanging.path.moveTo(60.0, 26.0);
    hanging.path.cubicTo(60.5, 18.0, 68.0, 18.0, 69.0, 30.0);
    hanging.path.cubicTo(70.0, 44.0, 48.0, 52.0, 50.0, 66.0);
    hanging.path.cubicTo(52.0, 80.0, 76.0, 80.0, 74.0, 94.0);
    hanging.path.cubicTo(73.0, 101.0, 66.0, 103.0, 62.0, 106.0);

    // The snake's shadow on the card, where it hangs free.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 18));
    for (int step = 0; step <= 200; ++step) {
      const double t = step / 200.0;
      painter.drawEllipse(hanging.path.pointAtPercent(t) + QPointF(3.0, 3.5), 5.0, 5.0);
    }
    painter.drawEllipse(QPointF(63.5, 117.0), 10.0, 7.8);

    drawStretch(painter, behind, 0.0);
    drawBranch(painter);
    drawStretch(painter, tail, 0.0);
    drawStretch(painter, firstTurn, tail.path.length());
    drawStretch(painter, hanging, 0.0);
    drawHead(painter, {60.5, 113.5});
  });
  return canvas.toBitmap();
}

}  // namespace art
