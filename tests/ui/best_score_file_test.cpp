// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of best scores in its file: what a file that cannot be read becomes, and what a
// record that cannot be written does, each in a data folder of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "platform/core/dispatch.h"
#include "platform/core/errors.h"
#include "ui/best_score_file.h"

namespace ui::testing {
namespace {

class BestScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dataHome_.isValid());
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
  }
  QString folder() const { return dataHome_.path() + QStringLiteral("/jeu-du-serpent"); }
  QString path() const { return folder() + QStringLiteral("/scores"); }
  void write(const QByteArray& bytes) {
    QDir().mkpath(folder());
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QByteArray read(const QString& at) const {
    QFile file(at);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }
  QStringList entries() const {
    return QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dataHome_;
};

TEST_F(BestScoreFileTest, IsKeptInTheUsersDataFolder) {
  EXPECT_EQ(BestScoreFile::defaultPath(), path());
  BestScoreFile store;
  EXPECT_EQ(store.Load(), game::BestScores::Default());
  EXPECT_FALSE(store.TakeNotice().has_value());
  EXPECT_FALSE(QDir(folder()).exists()) << "nothing is written before the first record";
}

TEST_F(BestScoreFileTest, AFileThatIsNoTableIsSetAsideIntactTheDefaultUsedAndThePlayerToldOnce) {
  const QByteArray garbage("Zoé 20\r\nAnne -5\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0");
  write(garbage);
  BestScoreFile store;
  EXPECT_EQ(store.Load(), game::BestScores::Default());
  const std::optional<std::string> notice = store.TakeNotice();
  ASSERT_TRUE(notice.has_value());
  EXPECT_FALSE(store.TakeNotice().has_value()) << "told once";
  QStringList files = entries();
  files.removeAll("scores.lock");
  ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
  EXPECT_TRUE(files[0].startsWith("scores.corrupt-")) << files[0].toStdString();
  EXPECT_EQ(read(folder() + "/" + files[0]), garbage);
  EXPECT_NE(notice->find(path().toStdString()), std::string::npos) << *notice;
  EXPECT_NE(notice->find(files[0].toStdString()), std::string::npos) << *notice;
  EXPECT_NE(notice->find("tableau par défaut"), std::string::npos) << *notice;

  store.Save({"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Zoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0"));
}

TEST_F(BestScoreFileTest, ARecordThatCannotBeWrittenIsSaidAndWrittenWithTheNextOne) {
  QDir().mkpath(path());  // a folder where the file should be
  BestScoreFile store;
  try {
    store.Save({"Anne", 30});
    FAIL() << "the save went through";
  } catch (const platform::Exception& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find(path().toStdString()), std::string::npos) << message;
    EXPECT_NE(message.find("meilleurs scores"), std::string::npos) << message;
  }
  ASSERT_TRUE(QDir().rmdir(path()));

  const game::BestScores kept = store.Save({"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Anne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  EXPECT_EQ(kept.Entries()[0], (game::ScoreEntry{"Anne", 30}));
  EXPECT_EQ(entries(), QStringList({"scores", "scores.lock"}));
}

TEST_F(BestScoreFileTest, ASaveMergesTheRecordsAnotherRunKeptMeanwhile) {
  BestScoreFile first;
  BestScoreFile second;
  first.Load();
  second.Load();
  first.Save({"Anne", 30});
  const game::BestScores kept = second.Save({"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Anne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  EXPECT_EQ(kept.Entries()[0], (game::ScoreEntry{"Anne", 30}));
}

// Something in the lock's place at start: the board comes up with the default table at once,
// nothing said yet and nothing touched; the save says what is in the way, and once it is gone
// the next save sets the unreadable file aside and says so, once.
TEST_F(BestScoreFileTest, AnUnreadableFileBesideAPipeInTheLocksPlaceWaitsForTheSaveToBeSetAside) {
  const QByteArray garbage("not a table");
  write(garbage);
  ASSERT_EQ(::mkfifo(QFile::encodeName(path() + ".lock").constData(), 0600), 0);
  std::vector<std::string> reported;
  const platform::ScopedErrorHandler recorder([&](std::string_view message) { reported.emplace_back(message); });
  BestScoreFile store;
  EXPECT_EQ(store.Load(), game::BestScores::Default());
  EXPECT_FALSE(store.TakeNotice().has_value());
  EXPECT_EQ(entries(), QStringList({"scores", "scores.lock"}));
  EXPECT_EQ(read(path()), garbage);

  try {
    store.Save({"Anne", 30});
    FAIL() << "the save went through";
  } catch (const platform::Exception& error) {
    EXPECT_NE(std::string(error.what()).find("tube nommé"), std::string::npos) << error.what();
  }
  EXPECT_EQ(read(path()), garbage);
  ASSERT_TRUE(QFile::remove(path() + ".lock"));

  store.Save({"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Anne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_NE(reported[0].find("mis de côté"), std::string::npos) << reported[0];
  QStringList files = entries();
  files.removeAll("scores");
  files.removeAll("scores.lock");
  ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
  EXPECT_EQ(read(folder() + "/" + files[0]), garbage);
}

// No home of any kind: the records are kept for the run, and the first save says so, once.
TEST_F(BestScoreFileTest, WithoutAnyHomeTheTableIsKeptForTheRunAndTheFirstSaveSaysSo) {
  std::vector<std::string> reported;
  const platform::ScopedErrorHandler recorder([&](std::string_view message) { reported.emplace_back(message); });
  BestScoreFile store(std::nullopt);
  EXPECT_EQ(store.Load(), game::BestScores::Default());
  store.Save({"Anne", 30});
  const game::BestScores kept = store.Save({"Zoé", 20});
  EXPECT_EQ(kept.Entries()[0], (game::ScoreEntry{"Anne", 30}));
  EXPECT_EQ(kept.Entries()[1], (game::ScoreEntry{"Zoé", 20}));
  EXPECT_EQ(store.Load(), kept);
  EXPECT_EQ(reported, std::vector<std::string>{platform::kKeptForTheRunOnly.toStdString()});
  EXPECT_FALSE(QDir(folder()).exists());
}

}  // namespace
}  // namespace ui::testing
