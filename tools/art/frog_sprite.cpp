#include "tools/art/frog_sprite.h"

#include <QPainterPath>
#include <QRadialGradient>

#include "tools/art/supersampled_canvas.h"

namespace art {

namespace {

// Not quite white, so the frog's cell reads as paper rather than as an empty cell.
const QColor kPaper(253, 253, 253);
const QColor kInk(28, 84, 30);
const QColor kSkin(92, 180, 58);
const QColor kSkinLight(150, 214, 92);
const QColor kSkinShade(58, 138, 44);
const QColor kBelly(250, 220, 72);
const QColor kBellyShade(226, 176, 40);
const QColor kMouth(214, 36, 40);

QBrush skinBrush(QPointF centre, double radius) {
  QRadialGradient gradient(centre + QPointF(-radius * 0.35, -radius * 0.45), radius * 1.3);
  gradient.setColorAt(0.0, kSkinLight);
  gradient.setColorAt(0.55, kSkin);
  gradient.setColorAt(1.0, kSkinShade);
  return gradient;
}

void drawBlob(QPainter& painter, QPointF centre, double radiusX, double radiusY) {
  painter.setBrush(skinBrush(centre, std::max(radiusX, radiusY)));
  painter.drawEllipse(centre, radiusX, radiusY);
}

void drawFoot(QPainter& painter, QPointF heel, double side) {
  painter.setBrush(kSkin);
  for (const double toe : {0.0, 1.0, 2.0}) {
    painter.drawEllipse(heel + QPointF(side * (1.4 + toe * 1.7), -0.2 + toe * 0.25), 1.2, 0.95);
  }
  painter.drawEllipse(heel, 2.6, 1.3);
}

void drawEye(QPainter& painter, QPointF centre) {
  drawBlob(painter, centre, 4.4, 4.2);
  painter.setBrush(QColor(255, 255, 255));
  painter.drawEllipse(centre + QPointF(0, 0.3), 3.0, 2.9);
  painter.setBrush(QColor(12, 12, 12));
  painter.drawEllipse(centre + QPointF(0.3, 0.6), 1.65, 1.9);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255));
  painter.drawEllipse(centre + QPointF(-0.4, -0.2), 0.6, 0.6);
}

}  // namespace

platform::Bitmap drawFrog() {
  SupersampledCanvas canvas(kFrogWidth, kFrogHeight, kPaper);
  canvas.paint([](QPainter& painter) {
    const QPen ink(kInk, 0.9);
    painter.setPen(ink);
    // Haunches and feet, folded under the body.
    drawBlob(painter, {7.5, 19.0}, 5.2, 4.6);
    drawBlob(painter, {21.5, 19.0}, 5.2, 4.6);
    drawFoot(painter, {6.0, 23.8}, -1.0);
    drawFoot(painter, {23.0, 23.8}, 1.0);

    drawBlob(painter, {14.5, 16.5}, 8.0, 7.5);
    QRadialGradient belly(QPointF(14.0, 17.0), 6.5);
    belly.setColorAt(0.0, kBelly.lighter(108));
    belly.setColorAt(0.7, kBelly);
    belly.setColorAt(1.0, kBellyShade);
    painter.setBrush(belly);
    painter.drawEllipse(QPointF(14.5, 18.8), 5.4, 4.8);

    // The resting hand on the viewer's left.
    drawBlob(painter, {7.8, 18.5}, 1.8, 3.2);
    drawFoot(painter, {8.3, 21.8}, -0.6);

    // The waving arm on the viewer's right, raised beside the head.
    QPainterPath arm;
    arm.moveTo(20.5, 16.0);
    arm.cubicTo(24.5, 15.5, 26.5, 12.0, 27.0, 7.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 3.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arm);
    painter.setPen(QPen(kSkin, 1.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arm);
    painter.setPen(ink);
    painter.setBrush(kSkin);
    painter.drawEllipse(QPointF(25.2, 3.9), 1.0, 1.0);
    painter.drawEllipse(QPointF(27.2, 2.6), 1.0, 1.0);
    painter.drawEllipse(QPointF(29.4, 3.5), 1.0, 1.0);
    painter.drawEllipse(QPointF(30.0, 5.9), 1.0, 1.0);
    drawBlob(painter, {27.3, 6.0}, 2.1, 2.0);

    drawBlob(painter, {14.5, 10.0}, 10.0, 5.8);
    drawEye(painter, {9.6, 5.2});
    drawEye(painter, {19.4, 5.2});

    painter.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath smile;
    smile.moveTo(7.5, 11.3);
    smile.cubicTo(10.5, 14.3, 18.5, 14.3, 21.5, 11.3);
    painter.drawPath(smile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kMouth);
    painter.drawEllipse(QPointF(14.5, 13.2), 2.0, 1.2);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(13.2, 9.6), 0.45, 0.4);
    painter.drawEllipse(QPointF(15.8, 9.6), 0.45, 0.4);
  });
  return canvas.toBitmap();
}

}  // namespace art
