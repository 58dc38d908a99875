// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One full repaint of the board's grid, on Qt's offscreen platform: the real board window in a
// game started from its menu on virtual time, with a snake of 3 segments and one grown to fill
// all 400 cells. Every cell is drawn through the board's own cell drawing, as in a tick.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QEvent>

#include "bench/counting_allocator.h"
#include "bench/serpentine.h"
#include "platform/core/timer.h"
#include "platform/qt/drawing/draw_grid.h"
#include "platform/qt/windows/font_families.h"
#include "tests/support/fake_window_system.h"
#include "tests/support/virtual_clock.h"
#include "tests/support/virtual_modal_loop.h"
#include "ui/ufrmplateau.h"

namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The board window, shown, in a game whose snake has the given length; the game's timers stand
// still, so only the repaints the benchmark asks for happen.
class BoardInPlay {
 public:
  explicit BoardInPlay(std::size_t length) {
    board_ = std::make_unique<Tfrmplateau>();
    board_->show();
    board_->findChild<QAction*>("Nouveau1")->trigger();  // the countdown runs out on virtual time
    game::BoardGame& game = board_->Game();
    bench::growAlongSerpentine(game, length);
    // One step more, as every tick but the first: each segment is then drawn from the sprite set
    // rather than from its own starting picture.
    bench::steerAlongSerpentine(game);
    game.MoveSnake(game.DirCol, game.DirRow);
    game.FrogCol = 12;
    game.FrogRow = 9;
    grid_ = board_->findChild<platform::TDrawGrid*>("Grille");
    QCoreApplication::processEvents();
  }
  ~BoardInPlay() {
    board_.reset();
  }

  platform::TDrawGrid& grid() { return *grid_; }
  const game::BoardGame& game() const { return board_->Game(); }

 private:
  test_support::VirtualTime time_;
  test_support::VirtualModalLoop loop_{time_.clock};
  test_support::ScopedModalLoop modalLoop_{loop_};
  std::unique_ptr<Tfrmplateau> board_;
  platform::TDrawGrid* grid_ = nullptr;
};

void BM_RepaintGrid(benchmark::State& state) {
  BoardInPlay board(static_cast<std::size_t>(state.range(0)));
  if (board.game().Segments->size() != static_cast<std::size_t>(state.range(0)) ||
      !bench::segmentsAreApart(board.game())) {
    state.SkipWithError("the snake could not be laid out on the board");
    return;
  }
  PaintCounter counter;
  board.grid().installEventFilter(&counter);
  board.grid().Refresh();
  if (counter.paints != 1) {
    state.SkipWithError("a refresh did not repaint the grid");
    return;
  }
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) board.grid().Refresh();
  // The painter's and the window system's allocations, not the game's: none of ours is in a
  // repaint.
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
  if (counter.paints != 1 + static_cast<int>(state.iterations())) state.SkipWithError("a refresh was skipped");
}

}  // namespace

BENCHMARK(BM_RepaintGrid)->Arg(3)->Arg(400)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::installFontSubstitutions();
  test_support::FakeWindowSystem desktop;
  const platform::ScopedWindowSystem installed(desktop);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
