// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One save of the best scores, as one instance of the game makes it, for the storage tests that
// need a second process or another user:
//   save_once NAME SCORE [hold]
// saves the table in $XDG_DATA_HOME/jeu-du-serpent/scores with the record NAME SCORE merged in.
// It prints "saving" as it starts the save; "current:" and the bytes it merged with, on one line
// with "|" for each line break ("none" when there were none); with "hold", "holding", then it
// waits under the lock for a line on its input; at last "saved", or "error:" and the sentence
// of the failure, with status 1.
#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"

int main(int argc, char* argv[]) {
  // As the game names itself: not after its executable.
  QCoreApplication::setApplicationName(QStringLiteral("Jeu du Serpent"));
  QCoreApplication application(argc, argv);
  if (argc < 3) {
    std::cerr << "usage: save_once NAME SCORE [hold]\n";
    return 2;
  }
  const storage_test::Entry record{argv[1], std::stoi(argv[2])};
  const bool hold = argc > 3 && std::string(argv[3]) == "hold";

  const auto path = platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores"));
  if (!path) {
    std::cout << "error:" << platform::kKeptForTheRunOnly.toStdString() << std::endl;
    return 1;
  }
  const platform::DocumentFile scores(
      *path,
      {QStringLiteral("les meilleurs scores"), QStringLiteral("des meilleurs scores")},
      // A live holder is always waited for: another save_once of the test, released at once.
      platform::LockPatience{std::chrono::minutes(1), 601, {}});
  std::cout << "saving" << std::endl;
  try {
    scores.save(
        [&](const std::optional<QByteArray>& current) {
          // One line: the table's line breaks shown as "|".
          std::cout << "current:" << (current ? QByteArray(*current).replace("\r\n", "|").toStdString() : "none")
                    << std::endl;
          if (hold) {
            std::cout << "holding" << std::endl;
            std::string line;
            std::getline(std::cin, line);
          }
          return storage_test::withRecord(current, record);
        },
        QDateTime::currentDateTime());
  } catch (const platform::Exception& error) {
    std::cout << "error:" << error.what() << std::endl;
    return 1;
  }
  std::cout << "saved" << std::endl;
  return 0;
}
