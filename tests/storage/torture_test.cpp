// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A saving process killed with SIGKILL at random moments, again and again (save_forever.cpp):
// after every kill the file is one whole table of those it was writing, the last it reported
// or the one after, never empty or half written, never one before; what the kill left is at
// most the lock and one whole temporary file, which the next save removes; and the lock of the
// dead process never holds the next save.
// It runs in memory (tmpfs, /dev/shm), where a save is quick and the kills land all over it, and
// on the disk of the system's temporary folder, where every save waits for the disk twice (the
// lock and the file are synced) and so takes longer: fewer kills there.
//   SERPENT_TORTURE_KILLS  how many kills in each (200 in memory, 100 on disk)
//   SERPENT_TORTURE_SEED   the random moments' seed (a new one each run, printed)
// The moments are random and the verdict must hold at every one of them, so a faster or slower
// machine changes where the kills land, never the outcome.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "platform/storage/document_file.h"
#include "score_tables.h"
#include "storage_fixture.h"

extern char** environ;

namespace storage_test {
namespace {

qint64 setting(const char* name, qint64 otherwise) {
  bool ok = false;
  const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? value : otherwise;
}

// The counter save_forever writes the number of its last saved table into.
class SharedCounter {
 public:
  explicit SharedCounter(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.resize(sizeof(std::int64_t));
    file.close();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    mapped_ =
        static_cast<std::int64_t*>(::mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    ::close(fd);
  }
  ~SharedCounter() { ::munmap(mapped_, sizeof(std::int64_t)); }
  bool isValid() const { return mapped_ != MAP_FAILED; }
  std::int64_t load() const { return std::atomic_ref(*mapped_).load(); }
  void store(std::int64_t value) { std::atomic_ref(*mapped_).store(value); }

 private:
  std::int64_t* mapped_;
};

// What the kills left, counted for the report.
struct Tally {
  int kills = 0;
  int lastReported = 0;  // the file held the table save_forever last reported
  int oneAfter = 0;      // the file held the next one: killed after the rename, before the report
  int lockLeft = 0;
  int emptyLockLeft = 0;
  int takeOverLockLeft = 0;
  int temporaryLeft = 0;
  int checkSaves = 0;
};

struct Place {
  const char* name;
  QString folder;
  qint64 kills;
};

void PrintTo(const Place& value, std::ostream* out) { *out << value.name; }

class TortureTest : public StorageTest, public ::testing::WithParamInterface<Place> {};

TEST_P(TortureTest, EveryKillLeavesOneWholeTableAndNothingThatLasts) {
  const qint64 kills = setting("SERPENT_TORTURE_KILLS", GetParam().kills);
  const auto seed = std::uint64_t(setting("SERPENT_TORTURE_SEED", std::random_device()()));
  std::cout << "seed " << seed << std::endl;
  std::mt19937_64 random(seed);

  if (!QFileInfo(GetParam().folder).isWritable()) GTEST_SKIP() << GetParam().folder.toStdString() << " is not here";
  QTemporaryDir dataHomeThere(GetParam().folder + "/torture-XXXXXX");
  ASSERT_TRUE(dataHomeThere.isValid());
  qputenv("XDG_DATA_HOME", dataHomeThere.path().toUtf8());
  const QString folder = dataHomeThere.path() + "/jeu-du-serpent";
  const QString file = folder + "/scores";
  SharedCounter saved(dataHome() + "/counter");
  ASSERT_TRUE(saved.isValid());
  saved.store(-1);

  const QRegularExpression temporaryName("^scores\\.[A-Za-z]{6}$");
  const QByteArray program = SAVE_FOREVER;
  const QByteArray counterPath = QFile::encodeName(dataHome() + "/counter");
  char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(counterPath.constData()), nullptr};
  std::uniform_int_distribution<int> savesBeforeKill(1, 3);
  std::uniform_int_distribution<int> microsecondsBeforeKill(0, 3000);

  Tally tally;
  for (qint64 round = 0; round < kills; ++round) {
    const std::int64_t before = saved.load();
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.constData(), nullptr, nullptr, arguments, environ), 0);
    // Started and saving: a kill while the program starts up would tell nothing.
    const std::int64_t target = before + savesBeforeKill(random);
    while (saved.load() < target) {
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, WNOHANG), 0) << "save_forever ended by itself, status " << status;
      std::this_thread::yield();
    }
    const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(microsecondsBeforeKill(random));
    while (std::chrono::steady_clock::now() < moment) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "save_forever ended by itself, status " << status;
    ++tally.kills;

    const std::int64_t reported = saved.load();
    const auto held = sequenceOf(readFile(file));
    ASSERT_TRUE(held == reported || held == reported + 1)
        << "after kill " << round << " the file holds " << readFile(file).toStdString() << "; last reported "
        << reported;
    ++(held == reported ? tally.lastReported : tally.oneAfter);
    int temporaries = 0;
    for (const QString& entry : entries(folder)) {
      if (entry == "scores") continue;
      if (entry == "scores.lock") {
        // Qt writes its lock's lines in one write after it has made the file: a kill in
        // between leaves an empty lock, which names no process to ask about, so it is taken
        // over only once older than LockPatience::abandonedAfter. Age it past that.
        const QByteArray lock = readFile(folder + "/" + entry);
        if (lock.isEmpty()) {
          ++tally.emptyLockLeft;
          ageBeyondAbandoned(folder + "/" + entry);
        } else {
          ++tally.lockLeft;
          EXPECT_GE(lock.count('\n'), 3) << "after kill " << round << ", a lock of " << lock.toStdString();
        }
      } else if (entry == "scores.lock.rmlock") {
        ++tally.takeOverLockLeft;
      } else if (temporaryName.match(entry).hasMatch()) {
        // Named only once it was written whole and synced, just before its rename.
        ++temporaries;
        ++tally.temporaryLeft;
        EXPECT_EQ(sequenceOf(readFile(folder + "/" + entry)), *held + 1) << entry.toStdString();
      } else {
        ADD_FAILURE() << "after kill " << round << ": " << entry.toStdString();
      }
    }
    EXPECT_LE(temporaries, 1) << "after kill " << round;

    // Every other round a save of the test's own, which waits for no lock: whatever the kill
    // left is no obstacle and is gone after it. In the other rounds, the next save_forever
    // meets what was left.
    if (round % 2 == 1) {
      const platform::DocumentFile scores(file, kScoresName, kImpatient);
      const auto written = scores.save(
          [](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
            const auto n = current ? sequenceOf(*current) : std::nullopt;
            if (!n) return std::nullopt;
            return sequenceTable(*n + 1);
          },
          kNow);
      ASSERT_EQ(written.document, sequenceTable(*held + 1));
      ASSERT_EQ(entries(folder), QStringList{"scores"}) << "after kill " << round;
      saved.store(*held + 1);
      ++tally.checkSaves;
    }
  }

  std::cout << "kills " << tally.kills << ": the file held the last reported table " << tally.lastReported
            << " times, the one after " << tally.oneAfter << " times; left behind: the lock " << tally.lockLeft
            << " times, an empty lock " << tally.emptyLockLeft << " times, Qt's take-over lock "
            << tally.takeOverLockLeft << " times, a whole temporary file " << tally.temporaryLeft << " times; "
            << tally.checkSaves << " saves of the test's own went through at once" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(SaveUnderSigkill, TortureTest,
                         ::testing::Values(Place{"InMemory", "/dev/shm", 200}, Place{"OnDisk", QDir::tempPath(), 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storage_test
