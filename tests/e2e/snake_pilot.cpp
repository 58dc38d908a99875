// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end-to-end tests' eyes and route planner: reads the board from a screenshot of the real
// program, cell by cell against the sprite set's own pictures, and plans the keys that steer a
// paused snake to the frog or into a wall.
//
//   snake_pilot origin SHOT.png LEFT TOP WIDTH HEIGHT
//       cell_left=X cell_top=Y: the screen corner of cell (0, 0), searched in that rectangle
//   snake_pilot read SHOT.png CELL_LEFT CELL_TOP
//       grid=ok head_col head_row head_facing frog_col frog_row (-1 when not seen) snake_length
//       paused=0|1,
//       or grid=unreadable and the first cell that is none of the pictures
//   snake_pilot plan HEAD_COL HEAD_ROW DIRECTION FROG_COL FROG_ROW
//       keys='...': xdotool commands that play the route to the frog on the paused game and
//       pause it again; with no frog (-1 -1), one step clear of the walls
//   snake_pilot crash HEAD_COL HEAD_ROW DIRECTION FROG_COL FROG_ROW
//       keys='...' that resume the game toward the nearest wall whose way holds no frog, and
//       pause it again two moves on, for the way to be read and chosen again (a turn landed a
//       tick late must not take the snake over a frog it was to miss)
//
// Shell words on standard output, to be read with eval; exit status 2 for a wrong command line.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <queue>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/constants.h"
#include "game/uPictures.h"
#include "platform/core/bitmap.h"

namespace {

// The drawn grid: 32-pixel cells with a one-pixel line between them.
constexpr int kCellSide = 32;
constexpr int kCellPitch = kCellSide + 1;
// The colours of an empty cell, and of the selected cell (0, 0) beneath anything drawn on it.
constexpr QRgb kEmptyCell = qRgb(255, 255, 255);
constexpr QRgb kSelectedCell = qRgb(0, 120, 215);
// The score panel lies over the grid's right edge (frmplateau.ui: PaScore at 659 over Grille, 665
// wide), hiding the last two pixel columns of the last column of cells.
constexpr int kPanelLeft = 659 - 2;
// "Pause" is drawn in pure red, where the score panel shows it (frmplateau.ui: LaPause in
// PaScore), measured from the corner of cell (0, 0); a margin around it spares a pixel's shift.
constexpr QRgb kPauseText = qRgb(255, 0, 0);
constexpr int kPauseLeft = 659 + 56 - 2 - 8;
constexpr int kPauseTop = 528 - 2 - 8;
constexpr int kPauseWidth = 74 + 16;
constexpr int kPauseHeight = 29 + 16;

enum Direction { Up, Down, Left, Right };
constexpr std::array<std::string_view, 4> kDirectionNames{"Up", "Down", "Left", "Right"};
constexpr std::array<int, 4> kStepCol{0, 0, -1, 1};
constexpr std::array<int, 4> kStepRow{-1, 1, 0, 0};

Direction reverse(Direction direction) {
  static constexpr std::array<Direction, 4> kReverse{Down, Up, Right, Left};
  return kReverse[direction];
}

std::optional<Direction> directionNamed(std::string_view name) {
  for (int d = 0; d < 4; ++d) {
    if (kDirectionNames[d] == name) return static_cast<Direction>(d);
  }
  return std::nullopt;
}

bool onBoard(int col, int row) { return col >= 0 && col < game::kBoardColumns && row >= 0 && row < game::kBoardRows; }

[[noreturn]] void usage(const std::string& why) {
  std::cerr << "snake_pilot: " << why << "\n";
  std::exit(2);
}

int number(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0') usage(std::string("not a number: ") + text);
  return static_cast<int>(value);
}

QImage loadShot(const char* path) {
  QImage image(QString::fromLocal8Bit(path));
  if (image.isNull()) usage(std::string("cannot read the screenshot ") + path);
  return image.convertToFormat(QImage::Format_RGB32);
}

// ---- Reading the board ----------------------------------------------------------------------

// What a cell shows: one of the sprite set's pictures, nothing, or something else.
struct Cell {
  enum Kind { Empty, Frog, Snake, Unknown } kind = Unknown;
  game::Sprite sprite = game::Sprite::Frog;
};

// Whether the picture sits exactly at (left, top) of the image, the rest of the cell (below a
// picture shorter than the cell) showing the background.
bool shows(const QImage& image, int left, int top, int width, const platform::Bitmap* picture, QRgb background) {
  for (int y = 0; y < kCellSide; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(top + y)) + left;
    for (int x = 0; x < width; ++x) {
      QRgb expected = background;
      if (picture != nullptr && x < picture->width() && y < picture->height()) {
        const platform::Rgb rgb = picture->pixel(x, y);
        expected = qRgb(rgb.red, rgb.green, rgb.blue);
      }
      if ((line[x] & 0xFFFFFF) != (expected & 0xFFFFFF)) return false;
    }
  }
  return true;
}

Cell readCell(const QImage& image, int cellLeft, int cellTop, int col, int row) {
  const int left = cellLeft + col * kCellPitch;
  const int top = cellTop + row * kCellPitch;
  if (left < 0 || top < 0 || left + kCellSide > image.width() || top + kCellSide > image.height()) return {};
  const QRgb background = (col == 0 && row == 0) ? kSelectedCell : kEmptyCell;
  const int width = std::min(kCellSide, kPanelLeft - col * kCellPitch);
  const game::TPictures& pictures = game::CreatePictures();
  if (shows(image, left, top, width, nullptr, background)) return {Cell::Empty};
  if (shows(image, left, top, width, &pictures.Frog, background)) return {Cell::Frog};
  for (std::size_t s = 0; s < game::kSpriteCount; ++s) {
    const auto sprite = static_cast<game::Sprite>(s);
    if (sprite == game::Sprite::Frog) continue;
    if (shows(image, left, top, width, &pictures.Of(sprite), background)) return {Cell::Snake, sprite};
  }
  return {};
}

struct Board {
  bool readable = true;
  int unknownCol = -1, unknownRow = -1;
  int headCol = -1, headRow = -1;
  Direction headFacing = Right;
  int frogCol = -1, frogRow = -1;
  int snakeLength = 0;  // its pieces, head and tail included
};

Board readBoard(const QImage& image, int cellLeft, int cellTop) {
  Board board;
  for (int row = 0; row < game::kBoardRows && board.readable; ++row) {
    for (int col = 0; col < game::kBoardColumns; ++col) {
      const Cell cell = readCell(image, cellLeft, cellTop, col, row);
      if (cell.kind == Cell::Unknown) {
        board.readable = false;
        board.unknownCol = col;
        board.unknownRow = row;
        break;
      }
      if (cell.kind == Cell::Snake) ++board.snakeLength;
      if (cell.kind == Cell::Frog) {
        board.frogCol = col;
        board.frogRow = row;
      }
      if (cell.kind == Cell::Snake && game::snakeSprite(game::SnakePiece::Head, game::Travel::Up) <= cell.sprite &&
          cell.sprite <= game::snakeSprite(game::SnakePiece::Head, game::Travel::Right)) {
        board.headCol = col;
        board.headRow = row;
        // The travels are listed as the directions are.
        board.headFacing = static_cast<Direction>(static_cast<std::size_t>(cell.sprite) -
                                                  static_cast<std::size_t>(game::Sprite::HeadUp));
      }
    }
  }
  return board;
}

bool pauseShown(const QImage& image, int cellLeft, int cellTop) {
  const QRect area = QRect(cellLeft + kPauseLeft, cellTop + kPauseTop, kPauseWidth, kPauseHeight) & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (kPauseText & 0xFFFFFF)) return true;
    }
  }
  return false;
}

int readCommand(const QImage& image, int cellLeft, int cellTop) {
  const Board board = readBoard(image, cellLeft, cellTop);
  if (!board.readable) {
    std::cout << "grid=unreadable unknown_cell=" << board.unknownCol << ',' << board.unknownRow << "\n";
    return 0;
  }
  std::cout << "grid=ok head_col=" << board.headCol << " head_row=" << board.headRow
            << " head_facing=" << kDirectionNames[board.headFacing] << " frog_col=" << board.frogCol
            << " frog_row=" << board.frogRow << " snake_length=" << board.snakeLength
            << " paused=" << (pauseShown(image, cellLeft, cellTop) ? 1 : 0) << "\n";
  return 0;
}

// The grid's corner is the first selected-colour pixel, unless the frog sits on cell (0, 0) and
// leaves only the rows below it in that colour: the corner is the one from which the whole board
// reads.
int originCommand(const QImage& image, int left, int top, int width, int height) {
  const QRect area = QRect(left, top, width, height) & image.rect();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) != (kSelectedCell & 0xFFFFFF)) continue;
      for (const int corner : {y, y - game::CreatePictures().Frog.height()}) {
        if (readBoard(image, x, corner).readable) {
          std::cout << "cell_left=" << x << " cell_top=" << corner << "\n";
          return 0;
        }
      }
      std::cerr << "snake_pilot: the selected cell at " << x << ',' << y << " starts no readable board\n";
      return 1;
    }
  }
  std::cerr << "snake_pilot: no selected cell in that rectangle\n";
  return 1;
}

// ---- Planning the keys ----------------------------------------------------------------------

// The keys are played against the game's own tick: each arrow lands halfway between the ticks
// around it, so that it is taken by the right one with half a tick to spare either way.
constexpr double kTick = game::kStartInterval / 1000.0;

struct Route {
  std::vector<Direction> moves;
};

// The cheapest route from the head to the frog: a move costs 1, a turn more (each is a key that
// has to land between two ticks), and a turn where landing a tick late would take the head
// through the wall far more. The first move is chosen while the game is paused, so it is exact.
std::optional<Route> routeToFrog(int headCol, int headRow, Direction travel, int frogCol, int frogRow) {
  constexpr int kTurn = 3;
  constexpr int kTurnBesideWall = 100;
  constexpr int kTurnTwoFromWall = 10;
  const auto index = [](int col, int row, Direction d) { return (row * game::kBoardColumns + col) * 4 + d; };
  const int states = game::kBoardColumns * game::kBoardRows * 4;
  std::vector<int> cost(states, std::numeric_limits<int>::max());
  std::vector<int> previous(states, -1);
  using Entry = std::pair<int, int>;  // cost, state
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  const int start = index(headCol, headRow, travel);
  cost[start] = 0;
  open.emplace(0, start);
  int goal = -1;
  while (!open.empty()) {
    const auto [at, state] = open.top();
    open.pop();
    if (at != cost[state]) continue;
    const int col = state / 4 % game::kBoardColumns;
    const int row = state / 4 / game::kBoardColumns;
    const auto facing = static_cast<Direction>(state % 4);
    if (state != start && col == frogCol && row == frogRow) {
      goal = state;
      break;
    }
    for (int d = 0; d < 4; ++d) {
      const auto next = static_cast<Direction>(d);
      if (next == reverse(facing)) continue;
      const int nextCol = col + kStepCol[next];
      const int nextRow = row + kStepRow[next];
      if (!onBoard(nextCol, nextRow)) continue;
      int step = 1;
      if (next != facing) {
        step += kTurn;
        if (state != start) {
          if (!onBoard(col + kStepCol[facing], row + kStepRow[facing])) {
            step += kTurnBesideWall;
          } else if (!onBoard(col + 2 * kStepCol[facing], row + 2 * kStepRow[facing])) {
            step += kTurnTwoFromWall;
          }
        }
      }
      const int nextState = index(nextCol, nextRow, next);
      if (at + step < cost[nextState]) {
        cost[nextState] = at + step;
        previous[nextState] = state;
        open.emplace(at + step, nextState);
      }
    }
  }
  if (goal < 0) return std::nullopt;
  Route route;
  for (int state = goal; state != start; state = previous[state]) {
    route.moves.push_back(static_cast<Direction>(state % 4));
  }
  std::reverse(route.moves.begin(), route.moves.end());
  return route;
}

// With no frog in sight (it may be under the snake): one step that keeps two cells from the wall.
Route safeStep(int headCol, int headRow, Direction travel) {
  const auto room = [&](Direction d) {
    int cells = 0;
    for (int col = headCol + kStepCol[d], row = headRow + kStepRow[d]; onBoard(col, row);
         col += kStepCol[d], row += kStepRow[d]) {
      ++cells;
    }
    return cells;
  };
  Direction best = travel;
  if (room(travel) < 3) {
    for (int d = 0; d < 4; ++d) {
      const auto side = static_cast<Direction>(d);
      if (side != travel && side != reverse(travel) && room(side) > room(best)) best = side;
    }
  }
  return {{best}};
}

std::string seconds(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// The xdotool commands that play a route on the paused game and pause it again. The move at
// index m is taken by the (m + 1)th tick after the resume: a first move that turns is keyed
// before the resume, a later turn halfway between the tick before its own and its own. The board
// shows the game as it was before the last tick, so the pause comes a move after the frog, for
// the next frog to show; and not before two ticks have passed since the last arrow, with a tick
// and a half to spare: the board then shows the head as moved in the direction the snake really
// goes, and the head is one step from there that way, whether an arrow landed a tick early or
// late, or was refused.
int planCommand(const Route& route, Direction travel) {
  std::ostringstream whilePaused;
  std::ostringstream whileRunning;
  double now = 0;
  double pauseAt = 2.5 * kTick;
  Direction facing = travel;
  for (std::size_t move = 0; move < route.moves.size(); ++move) {
    const Direction next = route.moves[move];
    if (next == facing) continue;
    const double at = (static_cast<double>(move) + 0.5) * kTick;
    if (move == 0) {
      whilePaused << "key " << kDirectionNames[next] << ' ';
    } else {
      whileRunning << "sleep " << seconds(at - now) << " key " << kDirectionNames[next] << ' ';
      now = at;
    }
    pauseAt = std::max(pauseAt, at + 3 * kTick);
    facing = next;
  }
  pauseAt = std::max(pauseAt, (static_cast<double>(route.moves.size()) + 1.5) * kTick);
  whileRunning << "sleep " << seconds(pauseAt - now) << " key p";
  std::cout << "keys='" << whilePaused.str() << "key p " << whileRunning.str() << "'\n";
  return 0;
}

// A frog out of sight lies under the snake, whose body is never straight ahead of its head.
int crashCommand(int headCol, int headRow, Direction travel, int frogCol, int frogRow) {
  std::optional<Direction> best;
  int bestLength = 0;
  for (int d = 0; d < 4; ++d) {
    const auto way = static_cast<Direction>(d);
    if (way == reverse(travel)) continue;
    int length = 0;
    bool holdsFrog = false;
    for (int col = headCol + kStepCol[way], row = headRow + kStepRow[way]; onBoard(col, row);
         col += kStepCol[way], row += kStepRow[way]) {
      ++length;
      holdsFrog = holdsFrog || (col == frogCol && row == frogRow);
    }
    const bool frogUnseen = !onBoard(frogCol, frogRow);
    if (frogUnseen ? way == travel : !holdsFrog && (!best || length < bestLength)) {
      best = way;
      bestLength = length;
    }
  }
  // Of three ways out, a single frog blocks one at most.
  return planCommand(Route{{*best, *best}}, travel);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) usage("no command");
  const std::string_view command = args[0];
  if (command == "origin" && args.size() == 6) {
    return originCommand(loadShot(argv[2]), number(argv[3]), number(argv[4]), number(argv[5]), number(argv[6]));
  }
  if (command == "read" && args.size() == 4) return readCommand(loadShot(argv[2]), number(argv[3]), number(argv[4]));
  if ((command == "plan" || command == "crash") && args.size() == 6) {
    const int headCol = number(argv[2]);
    const int headRow = number(argv[3]);
    const std::optional<Direction> travel = directionNamed(args[3]);
    const int frogCol = number(argv[5]);
    const int frogRow = number(argv[6]);
    if (!travel) usage("no such direction: " + std::string(args[3]));
    if (!onBoard(headCol, headRow)) usage("the head is off the board");
    if (command == "crash") return crashCommand(headCol, headRow, *travel, frogCol, frogRow);
    if (!onBoard(frogCol, frogRow)) return planCommand(safeStep(headCol, headRow, *travel), *travel);
    const std::optional<Route> route = routeToFrog(headCol, headRow, *travel, frogCol, frogRow);
    if (!route) usage("no route to the frog");
    return planCommand(*route, *travel);
  }
  usage("usage: snake_pilot origin|read|plan|crash ... (see its source)");
}
