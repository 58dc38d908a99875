/*
 * Paints a grid widget in layers: first the sunken edge, then the line colour under the whole cell
 * area, then each cell's background, and last whatever the cell callback draws. The gaps left
 * between cell backgrounds become the grid lines. Painting and the callback share cellRect, so a
 * change to its geometry moves both.
 */
#include "platform/qt/draw_grid.h"

#include <QPainter>
#include <QPaintEvent>

#include "platform/core/dispatch.h"
#include "platform/qt/colours.h"

namespace platform {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Qt no longer clears the background, so the edge and cell painting together must cover every
  // pixel.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// repaint paints before it returns, where update would only queue it.
void TDrawGrid::Refresh() { repaint(); }

QRect TDrawGrid::cellRect(int col, int row) const {
  // With a border of 2, lines of 1 and columns 32 wide, column 2 starts at 2 + 2 * 33 = 68.
  return {kBorderWidth + col * (colWidth_ + kGridLineWidth), kBorderWidth + row * (rowHeight_ + kGridLineWidth),
          colWidth_, rowHeight_};
}

void TDrawGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintEdge(painter);
  dispatch([&] { paintCells(painter); });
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
  // Keeps cells that overrun the client area off the edge already painted.
  painter.setClipRect(client);
  // The lines are what the cells leave of a silver ground; beyond the last line is window colour.
  const int usedWidth = colCount_ * (colWidth_ + kGridLineWidth);
  const int usedHeight = rowCount_ * (rowHeight_ + kGridLineWidth);
  painter.fillRect(client.left(), client.top(), usedWidth, usedHeight, colours::kGridLine);
  painter.fillRect(client.left() + usedWidth, client.top(), client.width() - usedWidth, client.height(), colours::kWindow);
  painter.fillRect(client.left(), client.top() + usedHeight, usedWidth, client.height() - usedHeight, colours::kWindow);

  for (int row = 0; row < rowCount_; ++row) {
    for (int col = 0; col < colCount_; ++col) {
      const QRect rect = cellRect(col, row);
      // Cells wholly outside are skipped, callback included; partly visible ones are drawn
      // clipped.
      if (!rect.intersects(client)) continue;
      const bool selected = col == 0 && row == 0;
      painter.fillRect(rect, selected ? colours::kHighlight : colours::kWindow);
      if (onDrawCell_) onDrawCell_(col, row, rect, painter);
    }
  }
}

}  // namespace platform
