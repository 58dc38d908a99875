// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Composes a picture of the board as the game draws it, from the committed pictures: a few
// snakes turning every way and a frog, on the 20 by 20 grid of 32-pixel cells with its silver
// lines. Usage: art_preview <resource folder> <output png>.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPainter>

#include "game/sprite_names.h"
#include "platform/core/bitmap.h"
#include "tools/art/bitmap_image.h"

namespace {

constexpr int kBoardCells = 20;
constexpr int kCellSide = 32;
constexpr int kCellPitch = kCellSide + 1;  // a one-pixel grid line follows every cell
const QColor kGridLine(192, 192, 192);

struct Cell {
  int column;
  int row;
};

// A snake as the game leaves it: the cell its tail has just left, then the moves that brought
// each piece, tail first, into its cell. Every piece shows the picture of the way it last moved,
// so the tail's move names the tail's picture and the last move the head's.
struct SnakeTrail {
  Cell behindTail;
  std::string_view moves;  // U, D, L or R
};

constexpr SnakeTrail kSnakes[] = {
    {{0, 1}, "RRRRDDDRRRUU"},
    {{18, 0}, "DDDDLLUULLL"},
    {{19, 10}, "LLLLDDLLDDD"},
    {{2, 19}, "UUURRUURRDDRRR"},
    {{9, 19}, "RRR"},
};
constexpr Cell kFrog{11, 16};

platform::Bitmap readPicture(const std::filesystem::path& bitmaps, const std::string& name) {
  std::ifstream in(bitmaps / (name + ".dib"), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (bitmaps / (name + ".dib")).string());
  const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return platform::readStoredBitmap(data, name);
}

game::Travel travelOf(char move) {
  switch (move) {
    case 'U': return game::Travel::Up;
    case 'D': return game::Travel::Down;
    case 'L': return game::Travel::Left;
    case 'R': return game::Travel::Right;
  }
  throw std::invalid_argument(std::string("unknown move ") + move);
}

Cell stepped(Cell cell, char move) {
  switch (move) {
    case 'U': return {cell.column, cell.row - 1};
    case 'D': return {cell.column, cell.row + 1};
    case 'L': return {cell.column - 1, cell.row};
    default: return {cell.column + 1, cell.row};
  }
}

class BoardPreview {
 public:
  explicit BoardPreview(std::filesystem::path bitmaps)
      : bitmaps_(std::move(bitmaps)),
        board_(kBoardCells * kCellPitch, kBoardCells * kCellPitch, QImage::Format_RGB32),
        painter_(&board_) {
    board_.fill(Qt::white);
    for (int line = 0; line < kBoardCells; ++line) {
      const int at = line * kCellPitch + kCellSide;
      painter_.fillRect(at, 0, 1, board_.height(), kGridLine);
      painter_.fillRect(0, at, board_.width(), 1, kGridLine);
    }
  }

  void drawSnake(const SnakeTrail& snake) {
    Cell cell = snake.behindTail;
    for (std::size_t index = 0; index < snake.moves.size(); ++index) {
      const char move = snake.moves[index];
      cell = stepped(cell, move);
      const game::SnakePiece piece = index == 0                          ? game::SnakePiece::Tail
                                     : index + 1 == snake.moves.size() ? game::SnakePiece::Head
                                                                       : game::SnakePiece::Body;
      drawPicture(cell, std::string(game::spriteName(game::snakeSprite(piece, travelOf(move)))));
    }
  }

  void drawPicture(Cell cell, const std::string& name) {
    auto found = pictures_.find(name);
    if (found == pictures_.end()) {
      found = pictures_.emplace(name, art::toImage(readPicture(bitmaps_, name))).first;
    }
    painter_.drawImage(cell.column * kCellPitch, cell.row * kCellPitch, found->second);
  }

  void save(const std::filesystem::path& file) {
    painter_.end();
    if (!board_.save(QString::fromStdString(file.string()), "PNG")) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }

 private:
  std::filesystem::path bitmaps_;
  std::map<std::string, QImage> pictures_;
  QImage board_;
  QPainter painter_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: art_preview <resource folder> <output png>\n";
    return EXIT_FAILURE;
  }
  try {
    BoardPreview preview(std::filesystem::path(argv[1]) / "bitmaps");
    for (const SnakeTrail& snake : kSnakes) preview.drawSnake(snake);
    preview.drawPicture(kFrog, std::string(game::spriteName(game::Sprite::Frog)));
    preview.save(argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "art_preview: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
