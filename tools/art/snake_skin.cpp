// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/snake_skin.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kOutlineWidth = 1.1;
// Two saddles a cell, centred in each half, so a cell edge always falls between two of them
// and a run of pieces shows an unbroken chain across the grid lines.
constexpr double kSaddleSpacing = 16.0;
constexpr double kSaddleHalfWidth = 6.4;
constexpr double kSaddleHalfLength = 6.2;
const QColor kSaddleRim(26, 92, 32);
const QColor kSaddleNearSpine(50, 136, 44);
const QColor kSaddleNearFlank(34, 108, 38);
const QColor kSaddleEye(206, 232, 100);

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

// A net of diagonal lines between the scales, four pixels apart along the body, so that it
// repeats exactly from one cell to the next.
double scaleShading(double across, double along) {
  constexpr double kScaleSize = 4.0;
  const auto nearLine = [](double position) {
    const double inCell = position / kScaleSize - std::floor(position / kScaleSize);
    return std::min(inCell, 1.0 - inCell) * kScaleSize < 0.4;
  };
  return nearLine(along + across) || nearLine(along - across) ? 0.88 : 1.0;
}

bool isOutline(const SkinPoint& point) { return point.halfWidth - std::abs(point.across) < kOutlineWidth; }

}  // namespace

double nearestSaddle(double along) {
  return std::floor(along / kSaddleSpacing) * kSaddleSpacing + kSaddleSpacing / 2;
}

QColor backColour(const SkinPoint& point, double fullHalfWidth) {
  if (isOutline(point)) return kSkinOutline;
  const double fromSpine = std::abs(point.across) / point.halfWidth;
  const double shrink = point.saddleHalfWidth / fullHalfWidth;
  const double phase = point.along - nearestSaddle(point.along);
  // 0 at a saddle's centre, 1 on its rim.
  const double saddle = std::abs(point.across) / (kSaddleHalfWidth * shrink) + std::abs(phase) / kSaddleHalfLength;
  QColor colour = roundedBack(fromSpine);
  // Near the tip there is no room left for a saddle to read as one.
  if (saddle <= 1.0 && shrink > 0.5) {
    if (saddle > 0.78) {
      colour = kSaddleRim;
    } else if (saddle > 0.34) {
      colour = mix(kSaddleNearSpine, kSaddleNearFlank, fromSpine * 1.4);
    } else {
      colour = kSaddleEye;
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
