// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/drawing/draw_grid.h"

#include <QPainter>
#include <QPaintEvent>

#include "platform/core/dispatch.h"
#include "platform/qt/drawing/colours.h"

namespace platform {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDrawGrid::Refresh() { repaint(); }

QRect TDrawGrid::cellRect(int col, int row) const {
  return {kBorderWidth + col * (colWidth_ + kGridLineWidth), kBorderWidth + row * (rowHeight_ + kGridLineWidth),
          colWidth_, rowHeight_};
}

void TDrawGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintEdge(painter);
  dispatch([&] {
    if (onBeginPaint_) onBeginPaint_();
    paintCells(painter);
  });
}

void TDrawGrid::paintEdge(QPainter& painter) const {
  const int right = width() - 1;
  const int bottom = height() - 1;
  // Outer ring: shadow above and left, highlight below and right; the inner ring darker.
  painter.fillRect(0, 0, width(), 1, colours::kBtnShadow);
  painter.fillRect(0, 0, 1, height(), colours::kBtnShadow);
  painter.fillRect(0, bottom, width(), 1, colours::kBtnHighlight);
  painter.fillRect(right, 0, 1, height(), colours::kBtnHighlight);
  painter.fillRect(1, 1, width() - 2, 1, colours::k3DDarkShadow);
  painter.fillRect(1, 1, 1, height() - 2, colours::k3DDarkShadow);
  painter.fillRect(1, bottom - 1, width() - 2, 1, colours::k3DLight);
  painter.fillRect(right - 1, 1, 1, height() - 2, colours::k3DLight);
}

void TDrawGrid::paintCells(QPainter& painter) const {
  const QRect client(kBorderWidth, kBorderWidth, width() - 2 * kBorderWidth, height() - 2 * kBorderWidth);
  painter.setClipRect(client);
  // The lines are what the cells leave of a silver ground; beyond the last line is window colour.
  // The cells' white backgrounds and the lines come as one band per row, copied from a pixmap:
  // a fill of each cell, 32 pixels at a time, cost as much as the rest of a repaint.
  const int usedWidth = colCount_ * (colWidth_ + kGridLineWidth);
  const int usedHeight = rowCount_ * (rowHeight_ + kGridLineWidth);
  const int bandHeight = rowHeight_ + kGridLineWidth;
  const QPixmap& band = rowBand(usedWidth, bandHeight, painter.device()->devicePixelRatio());
  for (int row = 0; row < rowCount_; ++row) painter.drawPixmap(client.left(), client.top() + row * bandHeight, band);
  painter.fillRect(client.left() + usedWidth, client.top(), client.width() - usedWidth, client.height(), colours::kWindow);
  painter.fillRect(client.left(), client.top() + usedHeight, usedWidth, client.height() - usedHeight, colours::kWindow);

  for (int row = 0; row < rowCount_; ++row) {
    for (int col = 0; col < colCount_; ++col) {
      const QRect rect = cellRect(col, row);
      if (!rect.intersects(client)) continue;
      if (col == 0 && row == 0) painter.fillRect(rect, colours::kHighlight);  // the selected cell
      if (onDrawCell_) onDrawCell_(col, row, rect, painter);
    }
  }
}

const QPixmap& TDrawGrid::rowBand(int width, int height, qreal ratio) const {
  if (band_.isNull() || band_.deviceIndependentSize() != QSizeF(width, height) || band_.devicePixelRatio() != ratio) {
    band_ = QPixmap(QSize(width, height) * ratio);
    band_.setDevicePixelRatio(ratio);
    band_.fill(colours::kGridLine);
    QPainter painter(&band_);
    for (int col = 0; col < colCount_; ++col) {
      painter.fillRect(col * (colWidth_ + kGridLineWidth), 0, colWidth_, rowHeight_, colours::kWindow);
    }
  }
  return band_;
}

}  // namespace platform
