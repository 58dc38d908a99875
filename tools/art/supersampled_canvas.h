// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture drawn at several times its final size and then averaged down, so that edges come
// out antialiased by exact area coverage and shapes aligned to whole pixels stay crisp.
#pragma once

#include <algorithm>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "platform/core/bitmap.h"

namespace art {

class SupersampledCanvas {
 public:
  // Sub-pixels along each side of one final pixel.
  static constexpr int kScale = 8;

  SupersampledCanvas(int width, int height, QColor background);

  int width() const { return width_; }
  int height() const { return height_; }

  // Calls draw(QPainter&) with a painter whose coordinates are final pixels, antialiasing on.
  template <typename Draw>
  void paint(Draw draw) {
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    draw(painter);
  }

  // Sets every sub-pixel whose centre lies in the final-pixel rectangle [x0, x1) x [y0, y1) from
  // colourAt(x, y), called with the sub-pixel's centre in final-pixel coordinates. Sub-pixels for
  // which colourAt returns an invalid QColor are left as they are.
  template <typename ColourAt>
  void shade(double x0, double y0, double x1, double y1, ColourAt colourAt) {
    const int fromX = std::max(0, static_cast<int>(x0 * kScale));
    const int fromY = std::max(0, static_cast<int>(y0 * kScale));
    const int toX = std::min(image_.width(), static_cast<int>(x1 * kScale + 1));
    const int toY = std::min(image_.height(), static_cast<int>(y1 * kScale + 1));
    for (int subY = fromY; subY < toY; ++subY) {
      const double y = (subY + 0.5) / kScale;
      if (y < y0 || y >= y1) continue;
      auto* line = reinterpret_cast<QRgb*>(image_.scanLine(subY));
      for (int subX = fromX; subX < toX; ++subX) {
        const double x = (subX + 0.5) / kScale;
        if (x < x0 || x >= x1) continue;
        const QColor colour = colourAt(x, y);
        if (colour.isValid()) line[subX] = colour.rgb();
      }
    }
  }

  // The final picture: each pixel the rounded mean of its sub-pixels.
  platform::Bitmap toBitmap() const;

 private:
  int width_;
  int height_;
  QImage image_;
};

}  // namespace art
