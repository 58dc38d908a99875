// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The best-score table: reading and writing its stored form, for the default table (the "SCORE"
// resource, 43 bytes) and for the largest table there can be (five names of 15 four-byte
// characters, ten-digit scores: 363 bytes); a record entering it; and the cleaning of a typed
// name and of a long pasted text. Each benchmark also reports the calls of operator new per
// iteration ("allocs").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "bench/counting_allocator.h"
#include "game/best_scores.h"
#include "ui/name_unicode.h"
#include "platform/core/resources.h"

namespace {

std::string defaultStored() {
  const std::span<const std::uint8_t> resource = platform::findResource(platform::kTextResource, "SCORE");
  return std::string(resource.begin(), resource.end());
}

std::string largestStored() {
  std::string name;
  for (std::size_t i = 0; i < game::kMaxNameLength; ++i) name += "\xF0\x9F\x90\x8D";
  std::string stored;
  for (int line = 0; line < 5; ++line) stored += (line ? "\r\n" : "") + name + " " + std::to_string(2147483647 - line);
  return stored;
}

void reportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(bench::allocationCount() - before),
                                                benchmark::Counter::kAvgIterations);
}

// Reads a table that must be one: a benchmark whose input is refused stops with an error.
std::optional<game::BestScores> readOrSkip(benchmark::State& state, const std::string& stored) {
  std::optional<game::BestScores> table = game::BestScores::Read(stored, ui::unicodeText());
  if (!table) state.SkipWithError("the benchmark's table does not read");
  return table;
}

void readTable(benchmark::State& state, const std::string& stored) {
  if (!readOrSkip(state, stored)) return;
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(game::BestScores::Read(stored, ui::unicodeText()));
  reportAllocations(state, before);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}

void writeTable(benchmark::State& state, const std::string& stored) {
  const std::optional<game::BestScores> table = readOrSkip(state, stored);
  if (!table) return;
  if (table->Write() != stored) state.SkipWithError("the benchmark's table is not in its canonical form");
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(table->Write());
  reportAllocations(state, before);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stored.size()));
}

void BM_ReadDefaultTable(benchmark::State& state) { readTable(state, defaultStored()); }
void BM_ReadLargestTable(benchmark::State& state) { readTable(state, largestStored()); }
void BM_WriteDefaultTable(benchmark::State& state) { writeTable(state, defaultStored()); }
void BM_WriteLargestTable(benchmark::State& state) { writeTable(state, largestStored()); }

// A copy of the default table and a record that enters at the top, as after a game.
void BM_InsertAtTheTop(benchmark::State& state) {
  const game::BestScores table = game::BestScores::Default();
  const game::ScoreEntry record{"Jean Dupont", 1230};
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) {
    game::BestScores copy = table;
    benchmark::DoNotOptimize(copy.Insert(record));
  }
  reportAllocations(state, before);
}

void cleanName(benchmark::State& state, const std::string& typed) {
  const std::uint64_t before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(game::CleanName(typed, "Joueur"));
  reportAllocations(state, before);
}

void BM_CleanTypedName(benchmark::State& state) { cleanName(state, "  Zo\xC3\xA9 Dupont\t"); }
// A whole paragraph pasted into the name field: only its first characters are read.
void BM_CleanPastedText(benchmark::State& state) { cleanName(state, std::string(100000, 'x')); }

}  // namespace

BENCHMARK(BM_ReadDefaultTable);
BENCHMARK(BM_ReadLargestTable);
BENCHMARK(BM_WriteDefaultTable);
BENCHMARK(BM_WriteLargestTable);
BENCHMARK(BM_InsertAtTheTop);
BENCHMARK(BM_CleanTypedName);
BENCHMARK(BM_CleanPastedText);

BENCHMARK_MAIN();
