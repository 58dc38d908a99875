// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document file's save, whole: the lock, the fresh read, the merge, the atomic write and
// its two syncs (the file, then its folder), and the load of a document that is accepted. Each
// runs in a folder in memory (tmpfs, /dev/shm) and on the disk of the build tree, where a save
// waits for the disk.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"

namespace {

const platform::DocumentName kName{QStringLiteral("les meilleurs scores"), QStringLiteral("des meilleurs scores")};
const QByteArray kTables[2] = {"AAAAA 50\r\nBBBBB 40\r\nCCCCC 30\r\nDDDDD 20\r\nEEEEE 10",
                               "VVVVV 51\r\nWWWWW 41\r\nXXXXX 31\r\nYYYYY 21\r\nZZZZZ 11"};

enum Place { kInMemory, kOnDisk };

// A fresh folder for the run, in memory or on disk; invalid when there is no such place.
std::unique_ptr<QTemporaryDir> folderIn(Place place) {
  const QString parent = place == kInMemory ? QStringLiteral("/dev/shm") : QCoreApplication::applicationDirPath();
  return std::make_unique<QTemporaryDir>(parent + QStringLiteral("/document-bench-XXXXXX"));
}

void BM_Save(benchmark::State& state) {
  const auto place = Place(state.range(0));
  state.SetLabel(place == kInMemory ? "tmpfs" : "disk");
  const auto folder = folderIn(place);
  if (!folder->isValid()) return state.SkipWithError("no folder there");
  const platform::DocumentFile document(QFile::encodeName(folder->path()) + "/jeu-du-serpent/scores", kName);
  // The merge reads what it is given, as the table's would, and writes the other table.
  const auto merge = [](const std::optional<QByteArray>& current) {
    return std::optional(current == kTables[0] ? kTables[1] : kTables[0]);
  };
  const QDateTime now = QDateTime::currentDateTime();
  try {
    for (auto _ : state) benchmark::DoNotOptimize(document.save(merge, now));
  } catch (const platform::Exception& error) {
    state.SkipWithError(error.what());
  }
}

void BM_Load(benchmark::State& state) {
  const auto place = Place(state.range(0));
  state.SetLabel(place == kInMemory ? "tmpfs" : "disk");
  const auto folder = folderIn(place);
  if (!folder->isValid()) return state.SkipWithError("no folder there");
  const platform::DocumentFile document(QFile::encodeName(folder->path()) + "/jeu-du-serpent/scores", kName);
  const QDateTime now = QDateTime::currentDateTime();
  try {
    document.save([](const std::optional<QByteArray>&) { return std::optional(kTables[0]); }, now);
    for (auto _ : state) {
      const auto loaded = document.load([](const QByteArray& bytes) { return bytes == kTables[0]; }, now);
      if (!loaded.document) return state.SkipWithError("the document did not load");
    }
  } catch (const platform::Exception& error) {
    state.SkipWithError(error.what());
  }
}

}  // namespace

BENCHMARK(BM_Save)->Arg(kInMemory)->Arg(kOnDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->Arg(kInMemory)->Arg(kOnDisk)->Unit(benchmark::kMicrosecond);

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
