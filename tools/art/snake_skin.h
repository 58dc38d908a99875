// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colours of the snake's skin: darker flanks, a light back and a chain of diamonds along the
// spine that repeats every half cell, so pieces in a row read as one body.
#pragma once

#include <QColor>

namespace art {

struct SkinPoint {
  double across;           // from the spine, in pixels
  double along;            // from the piece's leading edge, in pixels
  double halfWidth;        // of the body at this point
  double saddleHalfWidth;  // of the body at the centre of the nearest saddle
};

inline const QColor kSkinOutline(22, 80, 30);

// The body's skin; fullHalfWidth is the body's half-width where it is not tapered, so saddles
// shrink with the tail.
QColor backColour(const SkinPoint& point, double fullHalfWidth);
// Where along a piece the saddle nearest to `along` is centred.
double nearestSaddle(double along);
// The head's skin: the same rounded back, smooth, without saddles or scales.
QColor headColour(const SkinPoint& point);

}  // namespace art
