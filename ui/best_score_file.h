// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of best scores kept in the user's data folder ($XDG_DATA_HOME/jeu-du-serpent/scores),
// in the stored form of the "SCORE" resource. A file that cannot be read as a table is set aside,
// never overwritten; a record that cannot be written is kept again with the next one. An account
// without any home keeps its table for the run only, and is told so at the first save.
#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

#include "game/best_score_store.h"
#include "platform/storage/document_file.h"

namespace ui {

class BestScoreFile final : public game::BestScoreStore {
 public:
  // None: no file, the table lives as long as the store. The path is bytes, as the file
  // system names the file.
  explicit BestScoreFile(const std::optional<QByteArray>& path = defaultPath());

  static std::optional<QByteArray> defaultPath();

  game::BestScores Load() override;
  game::BestScores Save(const game::ScoreEntry& record) override;

  // What the player is to be told about the file after Load (an unreadable file set aside, or a
  // file that cannot be read at all), once; none when all went well.
  std::optional<std::string> TakeNotice();

  std::optional<QByteArray> path() const;

 private:
  std::optional<platform::DocumentFile> file_;
  // The table of a run without a file.
  game::BestScores kept_ = game::BestScores::Default();
  bool toldKeptForTheRun_ = false;
  // Records not yet in the file: the one being saved, and any whose save failed.
  std::vector<game::ScoreEntry> unsaved_;
  std::optional<std::string> notice_;
};

}  // namespace ui
