// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TDrawGrid: a grid of equal cells whose content the program draws, cell by cell. Around the
// program's drawing it paints a 2-pixel sunken edge, one-pixel silver lines after every column
// and row, white cell backgrounds and the selected cell, (0, 0), in the selection colour. It
// never takes the keyboard focus and ignores the mouse: the window around it keeps the keys.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <functional>

class QPainter;

namespace platform {

class TDrawGrid final : public QWidget {
 public:
  // Draws the program's content of one cell, over its background, within rect.
  using DrawCell = std::function<void(int col, int row, const QRect& rect, QPainter& painter)>;

  static constexpr int kBorderWidth = 2;
  static constexpr int kGridLineWidth = 1;

  explicit TDrawGrid(QWidget* parent = nullptr);

  void setColCount(int count) { colCount_ = count; }
  void setRowCount(int count) { rowCount_ = count; }
  void setDefaultColWidth(int width) { colWidth_ = width; }
  void setDefaultRowHeight(int height) { rowHeight_ = height; }
  int colCount() const { return colCount_; }
  int rowCount() const { return rowCount_; }

  void setOnDrawCell(DrawCell drawCell) { onDrawCell_ = std::move(drawCell); }
  // Called at the start of every paint, before the first cell is drawn.
  void setOnBeginPaint(std::function<void()> beginPaint) { onBeginPaint_ = std::move(beginPaint); }
  // Repaints at once: returns when every cell has been drawn anew.
  void Refresh();
  // The rectangle of a cell in the grid's own coordinates (its client area starts inside the
  // edge).
  QRect cellRect(int col, int row) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void paintEdge(QPainter& painter) const;
  void paintCells(QPainter& painter) const;
  // One row of white cells with the silver lines right of each and below, made once for its
  // size and device pixel ratio.
  const QPixmap& rowBand(int width, int height, qreal ratio) const;

  int colCount_ = 5;
  int rowCount_ = 5;
  int colWidth_ = 64;
  int rowHeight_ = 24;
  DrawCell onDrawCell_;
  std::function<void()> onBeginPaint_;
  mutable QPixmap band_;
};

}  // namespace platform
