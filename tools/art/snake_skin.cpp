#include "tools/art/snake_skin.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr double kOutlineWidth = 1.15;
constexpr double kDiamondSpacing = 16.0;

QColor mix(const QColor& from, const QColor& to, double amount) {
  const double t = std::clamp(amount, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// Light along the spine, darkening towards the flanks as a rounded back would.
QColor flankColour(const SkinPoint& point) {
  const double distanceToEdge = point.halfWidth - std::abs(point.across);
  if (distanceToEdge < kOutlineWidth) return kSkinOutline;
  const double fromSpine = std::abs(point.across) / point.halfWidth;
  const QColor spine(128, 204, 78);
  const QColor shoulder(78, 166, 58);
  const QColor flank(44, 122, 44);
  if (fromSpine < 0.55) return mix(spine, shoulder, fromSpine / 0.55);
  return mix(shoulder, flank, (fromSpine - 0.55) / 0.45);
}

}  // namespace

QColor backColour(const SkinPoint& point, double fullHalfWidth) {
  const QColor base = flankColour(point);
  if (base == kSkinOutline) return base;
  const double shrink = point.halfWidth / fullHalfWidth;
  const double phase = std::fmod(point.along, kDiamondSpacing) - kDiamondSpacing / 2;
  const double diamond = std::abs(point.across) / (4.8 * shrink) + std::abs(phase) / 5.6;
  if (diamond > 1.0) return base;
  if (diamond > 0.7) return QColor(34, 108, 40);
  if (diamond > 0.32) return QColor(92, 174, 62);
  return QColor(196, 228, 98);
}

QColor headColour(const SkinPoint& point, double neckHalfWidth) {
  const QColor base = flankColour(point);
  if (base == kSkinOutline) return base;
  (void)neckHalfWidth;
  return base;
}

}  // namespace art
