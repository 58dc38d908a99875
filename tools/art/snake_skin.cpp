#include "tools/art/snake_skin.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kOutlineWidth = 1.1;
// Two saddles a cell, centred in each half, so a cell edge always falls between two of them
// and a run of pieces shows an unbroken chain across the grid lines.
constexpr double kSaddleSpacing = 16.0;

QColor mix(const QColor& from, const QColor& to, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

QColor scaled(const QColor& colour, double factor) {
  return QColor::fromRgbF(static_cast<float>(std::clamp(colour.redF() * factor, 0.0, 1.0)),
                          static_cast<float>(std::clamp(colour.greenF() * factor, 0.0, 1.0)),
                          static_cast<float>(std::clamp(colour.blueF() * factor, 0.0, 1.0)));
}

// Light along the spine, darkening towards the flanks as a rounded back would.
QColor roundedBack(double fromSpine) {
  const QColor spine(150, 218, 86);
  const QColor shoulder(84, 174, 58);
  const QColor flank(40, 118, 42);
  if (fromSpine < 0.5) return mix(spine, shoulder, fromSpine / 0.5);
  return mix(shoulder, flank, (fromSpine - 0.5) / 0.5);
}

// Overlapping rows of round scales, offset by half a scale from row to row, each darker at its
// rim; the rows are four pixels apart, so the pattern repeats exactly every cell.
double scaleShading(double across, double along) {
  constexpr double kScaleSize = 4.0;
  const double row = std::floor(along / kScaleSize);
  const double shifted = across + kScaleSize / 4 + (static_cast<int>(row) % 2 == 0 ? 0.0 : kScaleSize / 2);
  const double inRow = along / kScaleSize - row;
  const double inColumn = shifted / kScaleSize - std::floor(shifted / kScaleSize) - 0.5;
  const double fromCentre = std::hypot(inColumn, inRow - 0.35);
  return fromCentre > 0.5 ? 0.9 : 1.0 - fromCentre * 0.08;
}

}  // namespace

double nearestSaddle(double along) {
  return std::floor(along / kSaddleSpacing) * kSaddleSpacing + kSaddleSpacing / 2;
}

bool isOutline(const SkinPoint& point) { return point.halfWidth - std::abs(point.across) < kOutlineWidth; }

QColor backColour(const SkinPoint& point, double fullHalfWidth) {
  if (isOutline(point)) return kSkinOutline;
  const double fromSpine = std::abs(point.across) / point.halfWidth;
  const double shrink = point.saddleHalfWidth / fullHalfWidth;
  const double phase = point.along - nearestSaddle(point.along);
  const double saddle = std::abs(point.across) / (6.4 * shrink) + std::abs(phase) / 6.2;
  QColor colour = roundedBack(fromSpine);
  // Near the tip there is no room left for a saddle to read as one.
  if (saddle <= 1.0 && shrink > 0.5) {
    if (saddle > 0.78) {
      colour = QColor(26, 92, 32);
    } else if (saddle > 0.34) {
      colour = mix(QColor(50, 136, 44), QColor(34, 108, 38), fromSpine * 1.4);
    } else {
      colour = QColor(206, 232, 100);
    }
  }
  return scaled(colour, scaleShading(point.across, point.along));
}

QColor headColour(const SkinPoint& point) {
  if (isOutline(point)) return kSkinOutline;
  const double fromSpine = std::abs(point.across) / point.halfWidth;
  return roundedBack(fromSpine);
}

}  // namespace art
