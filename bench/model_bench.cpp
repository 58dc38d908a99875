// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's work in one tick of the game, at 3, 100 and 400 segments (400 fills the board),
// and the loading of the sprite set. Each benchmark also reports the calls of operator new per
// iteration ("allocs"): a tick that eats no frog allocates nothing, and the two benchmarks of a
// whole tick stop with an error if it does. The snake is steered along a path round the whole
// board, one arrow key at each turn, and the frog is off the board: no tick eats it.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/counting_allocator.h"
#include "bench/serpentine.h"
#include "game/board_components.h"
#include "game/board_game.h"
#include "game/uPictures.h"
#include "platform/core/timer.h"

namespace {

// Board components that do nothing: only the model's work is timed.
class SilentBoard final : public game::BoardComponents {
 public:
  void ShowGrid() override {}
  void HideGrid() override {}
  void RefreshGrid() override {}
  void ShowScorePanel() override {}
  void SetScoreText(const std::string&) override {}
  bool PauseLabelVisible() const override { return false; }
  void ShowPauseLabel() override {}
  void HidePauseLabel() override {}
  void CloseBoard() override {}
  void ShowCountdown() override {}
  void ShowGameOver() override {}
  std::string AskBestScoreName(const std::string& prefilled) override { return prefilled; }
  void ShowBestScores(const std::array<game::ScoreEntry, game::kBestScoreCount>&) override {}
};

// A clock whose timer events come when the benchmark says so, as the program's do from Qt:
// straight into the timer, with nothing else in between.
class ClockOnDemand final : public platform::TimerBackend {
 public:
  Handle arm(std::uint32_t, platform::TimerClient& client) override {
    client_ = &client;
    return ++lastHandle_;
  }
  void disarm(Handle handle) override {
    if (handle == lastHandle_) client_ = nullptr;
  }
  std::uint64_t nowNanoseconds() const override { return lastHandle_; }
  // Fires the timer armed last; false when none is.
  bool fire() {
    if (client_ == nullptr) return false;
    client_->timerFired();
    return true;
  }

 private:
  platform::TimerClient* client_ = nullptr;
  Handle lastHandle_ = 0;
};

// A game under way with a snake of the given length, every segment on a cell of its own and
// the frog off the board, so that no tick eats it.
struct GameUnderWay {
  explicit GameUnderWay(std::size_t length) {
    board.Nouveau1Click();
    bench::growAlongSerpentine(board, length);
    board.FrogCol = -1;
    board.FrogRow = -1;
  }
  SilentBoard components;
  ClockOnDemand clock;
  game::BoardGame board{components, clock};
};

bool readyOrSkip(benchmark::State& state, const GameUnderWay& game) {
  if (game.board.Segments->size() == static_cast<std::size_t>(state.range(0)) && bench::segmentsAreApart(game.board)) {
    return true;
  }
  state.SkipWithError("the snake could not be laid out on the board");
  return false;
}

// Sets the allocations-per-iteration counter from the count before the loop.
void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}

// The same, for the work of a tick that eats no frog, which must not allocate: one that does
// stops the benchmark with an error.
void requireNoAllocations(benchmark::State& state, std::uint64_t before) {
  const std::uint64_t allocations = bench::allocationCount() - before;
  reportAllocations(state, before);
  if (allocations != 0) state.SkipWithError("a tick that eats no frog allocated memory");
}

void BM_MoveSnake(benchmark::State& state) {
  GameUnderWay game(static_cast<std::size_t>(state.range(0)));
  if (!readyOrSkip(state, game)) return;
  game::BoardGame& board = game.board;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    bench::steerAlongSerpentine(board);
    board.MoveSnake(board.DirCol, board.DirRow);
    benchmark::ClobberMemory();
  }
  reportAllocations(state, before);
}

void BM_HeadIsSafe(benchmark::State& state) {
  GameUnderWay game(static_cast<std::size_t>(state.range(0)));
  if (!readyOrSkip(state, game)) return;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(game.board.HeadIsSafe());
  reportAllocations(state, before);
}

void BM_EatFrog(benchmark::State& state) {
  GameUnderWay game(static_cast<std::size_t>(state.range(0)));
  if (!readyOrSkip(state, game)) return;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(game.board.EatFrog());
  reportAllocations(state, before);
}

// The model's work of a tick, as the tick handler does it: move, check the head, look for the
// frog.
void BM_TickModelWork(benchmark::State& state) {
  GameUnderWay game(static_cast<std::size_t>(state.range(0)));
  if (!readyOrSkip(state, game)) return;
  game::BoardGame& board = game.board;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    bench::steerAlongSerpentine(board);
    board.MoveSnake(board.DirCol, board.DirRow);
    benchmark::DoNotOptimize(board.HeadIsSafe());
    benchmark::DoNotOptimize(board.EatFrog());
  }
  requireNoAllocations(state, before);
}

// The whole tick from the timer's event on: the timer, the dispatch point and the tick handler
// (the repaint it asks for costs nothing here).
void BM_TimerTick(benchmark::State& state) {
  GameUnderWay game(static_cast<std::size_t>(state.range(0)));
  if (!readyOrSkip(state, game)) return;
  game::BoardGame& board = game.board;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    bench::steerAlongSerpentine(board);
    if (!game.clock.fire()) {
      state.SkipWithError("the tick timer is not running");
      break;
    }
  }
  requireNoAllocations(state, before);
  if (!board.TimerSnake.Enabled()) state.SkipWithError("the game ended during the benchmark");
}

void BM_LoadSprites(benchmark::State& state) {
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    game::TPictures pictures;
    benchmark::DoNotOptimize(&pictures);
  }
  reportAllocations(state, before);
}

}  // namespace

BENCHMARK(BM_MoveSnake)->Arg(3)->Arg(100)->Arg(400);
BENCHMARK(BM_HeadIsSafe)->Arg(3)->Arg(100)->Arg(400);
BENCHMARK(BM_EatFrog)->Arg(3)->Arg(100)->Arg(400);
BENCHMARK(BM_TickModelWork)->Arg(3)->Arg(100)->Arg(400);
BENCHMARK(BM_TimerTick)->Arg(3)->Arg(100)->Arg(400);
BENCHMARK(BM_LoadSprites);

BENCHMARK_MAIN();
