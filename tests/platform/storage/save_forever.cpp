// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the best scores over and over until it is killed, for the test that kills it at random
// moments: save_forever COUNTER. Each save writes the next table of the sequence after the one
// it finds (storage_test::sequenceTable), and once it returns, the table's number goes into the
// eight bytes of the file COUNTER, which the test maps too. A current file that is not a whole
// table of the sequence is refused, which sets it aside: the test sees it.
//   save_forever COUNTER SAVER
// is one of two savers, SAVER 0 or 1, of one table of counts (storage_test::countsTable): each
// save adds one to its own count, and once it returns, the count goes into the SAVER-th eight
// bytes of COUNTER. Between two saves it lets a random moment pass, as a game does between two
// records, so that the other saver, which polls for the lock, gets it too; and it waits for the
// lock as long as the other may keep it.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>
#include <cstdlib>
#include <iostream>
#include <random>
#include <thread>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"

int main(int argc, char* argv[]) {
  // As the game names itself: not after its executable.
  QCoreApplication::setApplicationName(QStringLiteral("Jeu du Serpent"));
  QCoreApplication application(argc, argv);
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: save_forever COUNTER [SAVER]\n";
    return 2;
  }
  const int saver = argc == 3 ? std::atoi(argv[2]) : -1;
  const int counterFile = ::open(argv[1], O_RDWR | O_CLOEXEC);
  void* mapped = counterFile < 0
                     ? MAP_FAILED
                     : ::mmap(nullptr, 2 * sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, counterFile, 0);
  if (mapped == MAP_FAILED) {
    std::cerr << "save_forever: cannot map " << argv[1] << "\n";
    return 2;
  }
  std::atomic_ref<std::int64_t> saved(static_cast<std::int64_t*>(mapped)[saver < 0 ? 0 : saver]);

  const platform::DocumentFile scores(
      *platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores")),
      {QStringLiteral("les meilleurs scores"), QStringLiteral("des meilleurs scores")},
      saver < 0 ? platform::LockPatience{} : platform::LockPatience{std::chrono::minutes(1), 60001, {}});
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> microsecondsBetweenSaves(0, 1000);
  const auto next = [](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
    if (!current) return storage_test::sequenceTable(0);
    const auto n = storage_test::sequenceOf(*current);
    if (!n) return std::nullopt;
    return storage_test::sequenceTable(*n + 1);
  };
  const auto count = [saver](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
    auto counts = current ? storage_test::countsOf(*current) : storage_test::SaveCounts{0, 0};
    if (!counts) return std::nullopt;
    ++(*counts)[saver];
    return storage_test::countsTable(*counts);
  };
  try {
    for (;;) {
      if (saver < 0) {
        const auto written = scores.save(next, QDateTime::currentDateTime());
        saved.store(*storage_test::sequenceOf(written.document));
      } else {
        const auto written = scores.save(count, QDateTime::currentDateTime());
        saved.store((*storage_test::countsOf(written.document))[saver]);
        std::this_thread::sleep_for(std::chrono::microseconds(microsecondsBetweenSaves(random)));
      }
    }
  } catch (const platform::Exception& error) {
    std::cerr << "save_forever: " << error.what() << "\n";
    return 1;
  }
}
