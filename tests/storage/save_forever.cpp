// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves the best scores over and over until it is killed, for the test that kills it at random
// moments: save_forever COUNTER. Each save writes the next table of the sequence after the one
// it finds (storage_test::sequenceTable), and once it returns, the table's number goes into the
// eight bytes of the file COUNTER, which the test maps too. A current file that is not a whole
// table of the sequence is refused, which sets it aside: the test sees it.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>
#include <iostream>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"

int main(int argc, char* argv[]) {
  // As the game names itself: not after its executable.
  QCoreApplication::setApplicationName(QStringLiteral("Jeu du Serpent"));
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: save_forever COUNTER\n";
    return 2;
  }
  const int counterFile = ::open(argv[1], O_RDWR | O_CLOEXEC);
  void* mapped = counterFile < 0
                     ? MAP_FAILED
                     : ::mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, counterFile, 0);
  if (mapped == MAP_FAILED) {
    std::cerr << "save_forever: cannot map " << argv[1] << "\n";
    return 2;
  }
  std::atomic_ref<std::int64_t> saved(*static_cast<std::int64_t*>(mapped));

  const platform::DocumentFile scores(
      *platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores")),
      {QStringLiteral("les meilleurs scores"), QStringLiteral("des meilleurs scores")});
  const auto next = [](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
    if (!current) return storage_test::sequenceTable(0);
    const auto n = storage_test::sequenceOf(*current);
    if (!n) return std::nullopt;
    return storage_test::sequenceTable(*n + 1);
  };
  try {
    for (;;) {
      const auto written = scores.save(next, QDateTime::currentDateTime());
      saved.store(*storage_test::sequenceOf(written.document));
    }
  } catch (const platform::Exception& error) {
    std::cerr << "save_forever: " << error.what() << "\n";
    return 1;
  }
}
