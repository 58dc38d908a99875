// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of best scores in its file: what a file that cannot be read becomes, what a record
// that cannot be written does, and saves that wait on the file system while the window's thread
// goes on, each in a data folder of the test's own. The saves run on the store's own thread; a
// test waits for them to be done, then lets the answers in as the window's loop does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/dispatch.h"
#include "platform/core/errors.h"
#include "ui/best_score_file.h"

namespace ui::testing {
namespace {

// A deadline against a hung save only; a save on a quiet machine takes a few milliseconds.
constexpr std::chrono::milliseconds kFarLongerThanAnySave{30000};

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

  // Reads the table and waits for the answer, which comes through the event loop.
  static game::LoadAnswer load(BestScoreFile& store) {
    std::optional<game::LoadAnswer> answer;
    store.Load([&](const game::LoadAnswer& given) { answer = given; });
    EXPECT_TRUE(store.FinishSaves(kFarLongerThanAnySave));
    QCoreApplication::processEvents();
    EXPECT_TRUE(answer.has_value()) << "no answer came";
    return answer.value_or(game::LoadAnswer{game::BestScores::Default(), "no answer"});
  }

  // Saves the record and waits for the answer, which comes through the event loop.
  static game::SaveAnswer save(BestScoreFile& store, const game::ScoreEntry& record) {
    std::optional<game::SaveAnswer> answer;
    store.Save(record, [&](const game::SaveAnswer& given) { answer = given; });
    EXPECT_TRUE(store.FinishSaves(kFarLongerThanAnySave));
    QCoreApplication::processEvents();
    EXPECT_TRUE(answer.has_value()) << "no answer came";
    return answer.value_or(game::SaveAnswer{std::nullopt, "no answer", {}});
  }

  QTemporaryDir dataHome_;
};

TEST_F(BestScoreFileTest, IsKeptInTheUsersDataFolder) {
  EXPECT_EQ(BestScoreFile::defaultPath(), path());
  BestScoreFile store;
  const game::LoadAnswer loaded = load(store);
  EXPECT_EQ(loaded.table, game::BestScores::Default());
  EXPECT_EQ(loaded.notice, "");
  EXPECT_FALSE(QDir(folder()).exists()) << "nothing is written before the first record";
}

TEST_F(BestScoreFileTest, AFileThatIsNoTableIsSetAsideIntactTheDefaultUsedAndThePlayerToldOnce) {
  const QByteArray garbage("Zoé 20\r\nAnne -5\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0");
  write(garbage);
  BestScoreFile store;
  const game::LoadAnswer loaded = load(store);
  EXPECT_EQ(loaded.table, game::BestScores::Default());
  const std::string& notice = loaded.notice;
  ASSERT_NE(notice, "");
  EXPECT_EQ(load(store).notice, "") << "told once";
  QStringList files = entries();
  files.removeAll("scores.lock");
  ASSERT_EQ(files.size(), 1) << files.join(' ').toStdString();
  EXPECT_TRUE(files[0].startsWith("scores.corrupt-")) << files[0].toStdString();
  EXPECT_EQ(read(folder() + "/" + files[0]), garbage);
  EXPECT_NE(notice.find(path().toStdString()), std::string::npos) << notice;
  EXPECT_NE(notice.find(files[0].toStdString()), std::string::npos) << notice;
  EXPECT_NE(notice.find("tableau par défaut"), std::string::npos) << notice;

  save(store, {"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Zoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0"));
}

TEST_F(BestScoreFileTest, ARecordThatCannotBeWrittenIsSaidAndWrittenWithTheNextOne) {
  QDir().mkpath(path());  // a folder where the file should be
  BestScoreFile store;
  const game::SaveAnswer refused = save(store, {"Anne", 30});
  EXPECT_FALSE(refused.kept.has_value()) << "the save went through";
  EXPECT_NE(refused.failure.find(path().toStdString()), std::string::npos) << refused.failure;
  EXPECT_NE(refused.failure.find("meilleurs scores"), std::string::npos) << refused.failure;
  ASSERT_TRUE(QDir().rmdir(path()));

  const game::SaveAnswer kept = save(store, {"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Anne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  ASSERT_TRUE(kept.kept.has_value()) << kept.failure;
  EXPECT_EQ(kept.kept->Entries()[0], (game::ScoreEntry{"Anne", 30}));
  EXPECT_EQ(entries(), QStringList({"scores", "scores.lock"}));
}

TEST_F(BestScoreFileTest, ASaveMergesTheRecordsAnotherRunKeptMeanwhile) {
  BestScoreFile first;
  BestScoreFile second;
  load(first);
  load(second);
  save(first, {"Anne", 30});
  const game::SaveAnswer kept = save(second, {"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Anne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  ASSERT_TRUE(kept.kept.has_value()) << kept.failure;
  EXPECT_EQ(kept.kept->Entries()[0], (game::ScoreEntry{"Anne", 30}));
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
  const game::LoadAnswer loaded = load(store);
  EXPECT_EQ(loaded.table, game::BestScores::Default());
  EXPECT_EQ(loaded.notice, "");
  EXPECT_EQ(entries(), QStringList({"scores", "scores.lock"}));
  EXPECT_EQ(read(path()), garbage);

  const game::SaveAnswer refused = save(store, {"Anne", 30});
  EXPECT_FALSE(refused.kept.has_value()) << "the save went through";
  EXPECT_NE(refused.failure.find("tube nommé"), std::string::npos) << refused.failure;
  EXPECT_EQ(read(path()), garbage);
  ASSERT_TRUE(QFile::remove(path() + ".lock"));

  const game::SaveAnswer kept = save(store, {"Zoé", 20});
  EXPECT_EQ(read(path()), QByteArray("Anne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  EXPECT_TRUE(reported.empty()) << "the board says it, in its own time";
  EXPECT_NE(kept.notice.find("mis de côté"), std::string::npos) << kept.notice;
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
  EXPECT_EQ(load(store).table, game::BestScores::Default());
  save(store, {"Anne", 30});
  const game::SaveAnswer kept = save(store, {"Zoé", 20});
  ASSERT_TRUE(kept.kept.has_value()) << kept.failure;
  EXPECT_EQ(kept.kept->Entries()[0], (game::ScoreEntry{"Anne", 30}));
  EXPECT_EQ(kept.kept->Entries()[1], (game::ScoreEntry{"Zoé", 20}));
  EXPECT_EQ(load(store).table, *kept.kept);
  EXPECT_EQ(reported, std::vector<std::string>{platform::kKeptForTheRunOnly.toStdString()});
  EXPECT_FALSE(QDir(folder()).exists());
}

// The pauses of a save's wait for the lock, each held until the test lets them go: the test then
// knows that the save waits, and whether it waits on the test's own thread, the window's.
class HeldPauses {
 public:
  platform::LockPatience patience() {
    return {std::chrono::milliseconds(2000), 21, [this](std::chrono::milliseconds) { pause(); }};
  }
  // Whether saves have paused `count` times in all, off the test's thread.
  bool waitForPauses(int count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kFarLongerThanAnySave, [&] { return pauses_ >= count || onTestsThread_; }) &&
           !onTestsThread_;
  }
  // Every pause, the one under way and those to come, ends at once.
  void letGo() {
    const std::lock_guard lock(mutex_);
    letGo_ = true;
    changed_.notify_all();
  }
  bool pausedOnTheTestsThread() {
    const std::lock_guard lock(mutex_);
    return onTestsThread_;
  }

 private:
  void pause() {
    std::unique_lock lock(mutex_);
    if (std::this_thread::get_id() == testsThread_) {
      onTestsThread_ = true;  // held here, it would hold the test for good
      changed_.notify_all();
      return;
    }
    ++pauses_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return letGo_; });
  }

  const std::thread::id testsThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable changed_;
  int pauses_ = 0;
  bool letGo_ = false;
  bool onTestsThread_ = false;
};

// The lock of the table taken by the test as another run of the program takes it: a lock of
// its own open file description, which the store's own opening of the lock file must wait for.
class LockHeld {
 public:
  explicit LockHeld(const QString& path)
      : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    taken_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &whole) == 0;
  }
  ~LockHeld() { release(); }
  bool taken() const { return taken_; }
  void release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
  bool taken_ = false;
};

// At the end of a test, even one that failed half-way: the pauses let go and the saves done, so
// that no save outlives the test and its folder.
struct SavesDoneAtTheEnd {
  HeldPauses& pauses;
  BestScoreFile& store;
  ~SavesDoneAtTheEnd() {
    pauses.letGo();
    store.FinishSaves(kFarLongerThanAnySave);
  }
};

class SaveOffTheWindowTest : public BestScoreFileTest {
 protected:
  void SetUp() override {
    BestScoreFileTest::SetUp();
    write(kTable);
  }
  // The answers that came, in order.
  game::BestScoreStore::Answered collect() {
    return [this](const game::SaveAnswer& answer) { answers.push_back(answer); };
  }

  const QByteArray kTable{"Bob 50\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0"};
  HeldPauses pauses;
  std::vector<game::SaveAnswer> answers;
};

// Another run holds the lock: the save waits for it away from the window's thread, which goes on
// at once; once the lock is free the record is kept and the answer comes through the loop.
TEST_F(SaveOffTheWindowTest, ASaveWaitingForTheLockLeavesTheWindowsThreadAndAnswersOnceItIsFree) {
  LockHeld other(path() + ".lock");
  ASSERT_TRUE(other.taken());
  BestScoreFile store(BestScoreFile::defaultPath(), nullptr, pauses.patience());
  const SavesDoneAtTheEnd done{pauses, store};
  store.Save({"Anne", 30}, collect());
  ASSERT_TRUE(pauses.waitForPauses(1)) << "the save waited on the window's thread, or not at all";
  QCoreApplication::processEvents();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(read(path()), kTable);

  other.release();
  pauses.letGo();
  ASSERT_TRUE(store.FinishSaves(kFarLongerThanAnySave));
  QCoreApplication::processEvents();
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].kept.has_value()) << answers[0].failure;
  EXPECT_EQ(answers[0].kept->Entries()[1], (game::ScoreEntry{"Anne", 30}));
  EXPECT_EQ(read(path()), QByteArray("Bob 50\r\nAnne 30\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
}

// A save that does not come back (held here in its pause as in a folder that never answers):
// the next record is taken at once and waits its turn, and the end does not wait for either.
TEST_F(SaveOffTheWindowTest, ASaveThatDoesNotComeBackHoldsNeitherTheNextRecordNorTheEnd) {
  LockHeld other(path() + ".lock");
  ASSERT_TRUE(other.taken());
  BestScoreFile store(BestScoreFile::defaultPath(), nullptr, pauses.patience());
  const SavesDoneAtTheEnd done{pauses, store};
  store.Save({"Anne", 30}, collect());
  ASSERT_TRUE(pauses.waitForPauses(1));
  store.Save({"Zoé", 20}, collect());
  EXPECT_FALSE(store.FinishSaves(std::chrono::milliseconds(0)));
  QCoreApplication::processEvents();
  EXPECT_TRUE(answers.empty());

  // Let go, they answer in their order, the second with both records, each once.
  other.release();
  pauses.letGo();
  ASSERT_TRUE(store.FinishSaves(kFarLongerThanAnySave));
  QCoreApplication::processEvents();
  ASSERT_EQ(answers.size(), 2u);
  ASSERT_TRUE(answers[0].kept && answers[1].kept) << answers[0].failure << answers[1].failure;
  EXPECT_EQ(answers[0].kept->Entries()[2], (game::ScoreEntry{"AAAAA", 0}));
  EXPECT_EQ(answers[1].kept->Entries()[2], (game::ScoreEntry{"Zoé", 20}));
  EXPECT_EQ(read(path()), QByteArray("Bob 50\r\nAnne 30\r\nZoé 20\r\nAAAAA 0\r\nBBBBB 0"));
}

TEST_F(SaveOffTheWindowTest, AnAnswerDueOnceTheStoreIsGoneIsNeverCalled) {
  {
    BestScoreFile store;
    store.Save({"Anne", 30}, collect());
    ASSERT_TRUE(store.FinishSaves(kFarLongerThanAnySave));
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(read(path()), QByteArray("Bob 50\r\nAnne 30\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
}

// The session's signals go to the window's thread, whose loop ends the program: the save thread
// takes none, so that none is lost on a thread blocked in the file system.
TEST(SaveThread, RunsTheJobsInTheirOrderOnAThreadOfItsOwnThatTakesNoTerminationSignal) {
  SaveThread thread;
  std::vector<int> ran;
  std::thread::id ranOn;
  bool takesASignal = true;
  for (int job = 1; job <= 3; ++job) {
    thread.Run([&, job] {
      ran.push_back(job);
      ranOn = std::this_thread::get_id();
      sigset_t blocked;
      pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
      takesASignal = !sigismember(&blocked, SIGTERM) || !sigismember(&blocked, SIGINT) || !sigismember(&blocked, SIGHUP);
    });
  }
  ASSERT_TRUE(thread.Finish(kFarLongerThanAnySave));
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_NE(ranOn, std::this_thread::get_id());
  EXPECT_FALSE(takesASignal);
  sigset_t ours;
  pthread_sigmask(SIG_BLOCK, nullptr, &ours);
  EXPECT_FALSE(sigismember(&ours, SIGTERM)) << "the starting thread's signals are as they were";
}

}  // namespace
}  // namespace ui::testing
