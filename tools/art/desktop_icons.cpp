// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/art/desktop_icons.h"

#include <QPainter>
#include <cmath>

#include "tools/art/program_icon.h"

namespace art {

namespace {

// Sub-pixels along each side of one final pixel, as for the game's other pictures.
constexpr int kScale = 8;

// Each final pixel the rounded mean of its sub-pixels, alpha included: averaging
// premultiplied colours keeps the antialiased edges free of dark fringes.
QImage averageDown(const QImage& fine, int size) {
  constexpr int kSamples = kScale * kScale;
  QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size; ++y) {
    auto* outLine = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size; ++x) {
      int sums[4] = {0, 0, 0, 0};
      for (int subY = 0; subY < kScale; ++subY) {
        const auto* line = reinterpret_cast<const QRgb*>(fine.constScanLine(y * kScale + subY));
        for (int subX = 0; subX < kScale; ++subX) {
          const QRgb sample = line[x * kScale + subX];
          sums[0] += qRed(sample);
          sums[1] += qGreen(sample);
          sums[2] += qBlue(sample);
          sums[3] += qAlpha(sample);
        }
      }
      for (int& sum : sums) sum = (sum + kSamples / 2) / kSamples;
      outLine[x] = qRgba(sums[0], sums[1], sums[2], sums[3]);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

QRectF desktopIconArtBox(int size) {
  const double height = size * double(kIconHeight) / kIconWidth;
  return QRectF(0.0, std::round((size - height) / 2.0), size, height);
}

QImage drawDesktopIcon(int size) {
  QImage fine(size * kScale, size * kScale, QImage::Format_ARGB32_Premultiplied);
  fine.fill(Qt::transparent);
  const QRectF box = desktopIconArtBox(size);
  QPainter painter(&fine);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(kScale, kScale);
  painter.translate(box.topLeft());
  const double scale = box.width() / kIconWidth;  // the same both ways: nothing is stretched
  painter.scale(scale, scale);
  const QRectF art(0, 0, kIconWidth, kIconHeight);
  painter.fillRect(art, Qt::white);
  painter.setClipRect(art);
  paintIconArt(painter);
  painter.end();
  return averageDown(fine, size);
}

}  // namespace art
