// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/snake_sprites.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainterPath>

#include "tools/art/snake_skin.h"
#include "tools/art/supersampled_canvas.h"

namespace art {

namespace {

constexpr double kSpine = (kBandFirstColumn + kBandLastColumn + 1) / 2.0;
constexpr double kBandHalfWidth = (kBandLastColumn + 1 - kBandFirstColumn) / 2.0;
const QColor kWhite(255, 255, 255);
const QColor kEyeWhite(240, 250, 228);
const QColor kPupil(0, 0, 0);

// Half the width of a symmetric outline at each sub-pixel row, measured from the spine; a
// negative value marks a row the outline does not reach.
std::vector<double> halfWidthsOf(const QPainterPath& outline) {
  constexpr int kScale = SupersampledCanvas::kScale;
  QImage mask(kCellSide * kScale, kCellSide * kScale, QImage::Format_Grayscale8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.scale(kScale, kScale);
    painter.fillPath(outline, QColor(255, 255, 255));
  }
  std::vector<double> halfWidths(static_cast<std::size_t>(mask.height()), -1.0);
  for (int subY = 0; subY < mask.height(); ++subY) {
    const uchar* line = mask.constScanLine(subY);
    for (int subX = mask.width() - 1; subX >= 0; --subX) {
      if (line[subX] != 0) {
        halfWidths[static_cast<std::size_t>(subY)] = (subX + 1.0) / kScale - kSpine;
        break;
      }
    }
  }
  return halfWidths;
}

// Paints an outline, symmetric about the spine, in the snake's skin.
template <typename Marking>
void paintSkin(SupersampledCanvas& canvas, const QPainterPath& outline, Marking marking) {
  const std::vector<double> halfWidths = halfWidthsOf(outline);
  const auto halfWidthAt = [&](double y) {
    const auto row = static_cast<std::size_t>(std::clamp(y * SupersampledCanvas::kScale, 0.0, halfWidths.size() - 1.0));
    return halfWidths[row];
  };
  canvas.shade(0, 0, kCellSide, kCellSide, [&](double x, double y) {
    const double halfWidth = halfWidthAt(y);
    const double across = x - kSpine;
    if (std::abs(across) > halfWidth) return QColor();
    return marking(SkinPoint{across, y, halfWidth, halfWidthAt(nearestSaddle(y))});
  });
}

}  // namespace

platform::Bitmap drawBodyUp() {
  SupersampledCanvas canvas(kCellSide, kCellSide, kWhite);
  QPainterPath band;
  band.addRect(kBandFirstColumn, -1, kBandHalfWidth * 2, kCellSide + 2);
  paintSkin(canvas, band, [](const SkinPoint& point) { return backColour(point, kBandHalfWidth); });
  return canvas.toBitmap();
}

platform::Bitmap drawTailUp() {
  SupersampledCanvas canvas(kCellSide, kCellSide, kWhite);
  // Full width where it meets the body, then an ever slower taper to a tip three pixels wide
  // whose last rows are straight, so that no faint fringe widens it at the edge.
  constexpr double kFullWidthRows = 5.0;
  constexpr double kTipHalfWidth = 1.5;
  constexpr double kTipRows = 30.0;
  QPainterPath tail;
  tail.moveTo(kSpine - kBandHalfWidth, -1);
  tail.lineTo(kSpine - kBandHalfWidth, kFullWidthRows);
  tail.cubicTo(kSpine - kBandHalfWidth, 15, kSpine - kTipHalfWidth - 1.2, 24, kSpine - kTipHalfWidth, kTipRows);
  tail.lineTo(kSpine - kTipHalfWidth, kCellSide + 1);
  tail.lineTo(kSpine + kTipHalfWidth, kCellSide + 1);
  tail.lineTo(kSpine + kTipHalfWidth, kTipRows);
  tail.cubicTo(kSpine + kTipHalfWidth + 1.2, 24, kSpine + kBandHalfWidth, 15, kSpine + kBandHalfWidth, kFullWidthRows);
  tail.lineTo(kSpine + kBandHalfWidth, -1);
  tail.closeSubpath();
  paintSkin(canvas, tail, [](const SkinPoint& point) { return backColour(point, kBandHalfWidth); });
  return canvas.toBitmap();
}

platform::Bitmap drawHeadUp() {
  SupersampledCanvas canvas(kCellSide, kCellSide, kWhite);
  constexpr double kHeadHalfWidth = 13.3;
  constexpr double kSnoutHalfWidth = 4.5;
  QPainterPath head;
  head.moveTo(kSpine - kBandHalfWidth, kCellSide + 1);
  head.lineTo(kSpine - kBandHalfWidth, 30);
  head.cubicTo(kSpine - kBandHalfWidth, 25, kSpine - kHeadHalfWidth, 21, kSpine - kHeadHalfWidth, 14);
  head.cubicTo(kSpine - kHeadHalfWidth, 7, kSpine - 10.5, 0, kSpine - kSnoutHalfWidth, 0);
  head.lineTo(kSpine + kSnoutHalfWidth, 0);
  head.cubicTo(kSpine + 10.5, 0, kSpine + kHeadHalfWidth, 7, kSpine + kHeadHalfWidth, 14);
  head.cubicTo(kSpine + kHeadHalfWidth, 21, kSpine + kBandHalfWidth, 25, kSpine + kBandHalfWidth, 30);
  head.lineTo(kSpine + kBandHalfWidth, kCellSide + 1);
  head.closeSubpath();
  // The chain of saddles runs on up the neck to the back of the head.
  paintSkin(canvas, head, [](const SkinPoint& point) {
    return point.along > kCellSide / 2 ? backColour(point, kBandHalfWidth) : headColour(point);
  });

  canvas.paint([](QPainter& painter) {
    painter.setPen(Qt::NoPen);
    for (const double side : {-1.0, 1.0}) {
      // Pupils at the front of the eyes: the head looks the way it goes.
      const QPointF eye(kSpine + side * 8.0, 10.0);
      painter.setBrush(kSkinOutline);
      painter.drawEllipse(eye, 4.5, 4.5);
      painter.setBrush(kEyeWhite);
      painter.drawEllipse(eye, 3.5, 3.5);
      painter.setBrush(kPupil);
      painter.drawEllipse(eye + QPointF(0, -1.3), 2.2, 2.2);
      // A glint on each pupil, on the same side of both, so the pair looks lit from one light.
      painter.setBrush(kWhite);
      painter.drawRect(QRectF(eye.x() - 1.5, eye.y() - 3.0, 1, 1));
      // Nostrils near the tip of the snout.
      painter.setBrush(kSkinOutline);
      painter.drawEllipse(QPointF(kSpine + side * 2.5, 2.5), 0.8, 0.9);
    }
  });
  return canvas.toBitmap();
}

}  // namespace art
