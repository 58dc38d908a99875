// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/best_score_file.h"

#include <QDateTime>
#include <string_view>

#include "platform/core/dispatch.h"
#include "platform/core/errors.h"
#include "ui/name_unicode.h"

namespace ui {

namespace {

const platform::DocumentName kBestScores{QStringLiteral("les meilleurs scores"), QStringLiteral("des meilleurs scores")};
const QString kDefaultTableUsed = QStringLiteral("le tableau par défaut est utilisé");

std::optional<game::BestScores> readTable(const QByteArray& bytes) {
  return game::BestScores::Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                unicodeText());
}

QByteArray bytesOf(const game::BestScores& table) { return QByteArray::fromStdString(table.Write()); }

}  // namespace

BestScoreFile::BestScoreFile(const std::optional<QByteArray>& path) {
  if (path) file_.emplace(*path, kBestScores);
}

std::optional<QByteArray> BestScoreFile::defaultPath() {
  return platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores"));
}

std::optional<QByteArray> BestScoreFile::path() const {
  if (!file_) return std::nullopt;
  return file_->path();
}

game::BestScores BestScoreFile::Load() {
  if (!file_) return kept_;
  try {
    const platform::DocumentFile::Loaded loaded =
        file_->load([](const QByteArray& bytes) { return readTable(bytes).has_value(); }, QDateTime::currentDateTime());
    if (loaded.setAsidePath) {
      notice_ =
          platform::setAsideNotice(kBestScores, file_->path(), *loaded.setAsidePath, kDefaultTableUsed).toStdString();
    }
    if (loaded.document) {
      if (std::optional<game::BestScores> table = readTable(*loaded.document)) return *table;
    }
  } catch (const platform::Exception& error) {
    notice_ = error.what();
  }
  return game::BestScores::Default();
}

game::BestScores BestScoreFile::Save(const game::ScoreEntry& record) {
  if (!file_) {
    // Said once: the later records of the run go to the same table without a word.
    if (!std::exchange(toldKeptForTheRun_, true)) platform::reportError(platform::kKeptForTheRunOnly.toStdString());
    kept_.Insert(record);
    return kept_;
  }
  unsaved_.push_back(record);
  const auto merge = [this](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
    std::optional<game::BestScores> table = current ? readTable(*current) : game::BestScores::Default();
    if (!table) return std::nullopt;  // unreadable: set aside, then merged into the default table
    for (const game::ScoreEntry& entry : unsaved_) table->Insert(entry);
    return bytesOf(*table);
  };
  const platform::DocumentFile::Saved saved = file_->save(merge, QDateTime::currentDateTime());
  unsaved_.clear();
  if (saved.setAsidePath) {
    // Another run of the program, or an editor, left the file unreadable since it was loaded.
    platform::reportError(
        platform::setAsideNotice(kBestScores, file_->path(), *saved.setAsidePath, kDefaultTableUsed).toStdString());
  }
  return *readTable(saved.document);
}

std::optional<std::string> BestScoreFile::TakeNotice() { return std::exchange(notice_, std::nullopt); }

}  // namespace ui
