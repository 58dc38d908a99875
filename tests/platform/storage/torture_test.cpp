// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A saving process killed with SIGKILL at random moments, again and again (save_forever.cpp):
// after every kill the file is one whole table of those it was writing, the last it reported
// or the one after, never empty or half written, never one before; what the kill left is at
// most one temporary file of the program's own name, which the next save removes, beside the
// lock file; and the lock of the dead process never holds the next save.
// Then two savers at once, each through a link of its own data folder to one file, one of them
// killed at random moments: both take the one lock beside the real file, so no save merges
// with an old table, and no count a saver reported is ever lost.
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
#include <memory>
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

// The counters save_forever writes the number of its last saved table into, one a saver.
class SharedCounter {
 public:
  static constexpr std::size_t kSize = 2 * sizeof(std::int64_t);
  explicit SharedCounter(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.resize(kSize);
    file.close();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    mapped_ = static_cast<std::int64_t*>(::mmap(nullptr, kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0));
    ::close(fd);
  }
  ~SharedCounter() { ::munmap(mapped_, kSize); }
  bool isValid() const { return mapped_ != MAP_FAILED; }
  std::int64_t load(int saver = 0) const { return std::atomic_ref(mapped_[saver]).load(); }
  void store(std::int64_t value, int saver = 0) { std::atomic_ref(mapped_[saver]).store(value); }

 private:
  std::int64_t* mapped_;
};

// What the kills left, counted for the report.
struct Tally {
  int kills = 0;
  int lastReported = 0;  // the file held the table save_forever last reported
  int oneAfter = 0;      // the file held the next one: killed after the rename, before the report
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

  const QRegularExpression temporaryName("^\\.scores\\.saving-[0-9]+-[0-9a-f]{16}$");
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
        // The lock file stays from one save to the next, empty: the lock is the kernel's.
        EXPECT_EQ(readFile(folder + "/" + entry), QByteArray()) << "after kill " << round;
      } else if (temporaryName.match(entry).hasMatch()) {
        // Named as it is made, so a kill may leave it short of its bytes: the start of the next
        // table, never anything else.
        ++temporaries;
        ++tally.temporaryLeft;
        const QByteArray bytes = readFile(folder + "/" + entry);
        EXPECT_TRUE(sequenceTable(*held + 1).startsWith(bytes)) << entry.toStdString() << ": " << bytes.toStdString();
      } else {
        ADD_FAILURE() << "after kill " << round << ": " << entry.toStdString();
      }
    }
    EXPECT_LE(temporaries, 1) << "after kill " << round;

    // Every other round a save of the test's own, which waits for no lock: whatever the kill
    // left is no obstacle and is gone after it. In the other rounds, the next save_forever
    // meets what was left.
    if (round % 2 == 1) {
      const platform::DocumentFile scores(pathBytes(file), kScoresName, kImpatient);
      const auto written = scores.save(
          [](const std::optional<QByteArray>& current) -> std::optional<QByteArray> {
            const auto n = current ? sequenceOf(*current) : std::nullopt;
            if (!n) return std::nullopt;
            return sequenceTable(*n + 1);
          },
          kNow);
      ASSERT_EQ(written.document, sequenceTable(*held + 1));
      ASSERT_EQ(entries(folder), QStringList({"scores", "scores.lock"})) << "after kill " << round;
      saved.store(*held + 1);
      ++tally.checkSaves;
    }
  }

  std::cout << "kills " << tally.kills << ": the file held the last reported table " << tally.lastReported
            << " times, the one after " << tally.oneAfter << " times; left behind: a temporary file "
            << tally.temporaryLeft << " times; "
            << tally.checkSaves << " saves of the test's own went through at once" << std::endl;
}

// The environment of a saver whose data folder is `dataHome`.
class SaverEnvironment {
 public:
  explicit SaverEnvironment(const QString& dataHome) {
    for (char** variable = environ; *variable; ++variable) {
      if (!QByteArray(*variable).startsWith("XDG_DATA_HOME=")) strings_.push_back(*variable);
    }
    strings_.push_back("XDG_DATA_HOME=" + QFile::encodeName(dataHome));
    for (QByteArray& string : strings_) pointers_.push_back(string.data());
    pointers_.push_back(nullptr);
  }
  char** get() { return pointers_.data(); }

 private:
  std::vector<QByteArray> strings_;
  std::vector<char*> pointers_;
};

TEST_P(TortureTest, TwoSaversThroughTwoLinkedPathsLoseNoReportedCount) {
  const qint64 kills = setting("SERPENT_TORTURE_KILLS", GetParam().kills);
  const auto seed = std::uint64_t(setting("SERPENT_TORTURE_SEED", std::random_device()()));
  std::cout << "seed " << seed << std::endl;
  std::mt19937_64 random(seed);

  if (!QFileInfo(GetParam().folder).isWritable()) GTEST_SKIP() << GetParam().folder.toStdString() << " is not here";
  QTemporaryDir there(GetParam().folder + "/torture-XXXXXX");
  ASSERT_TRUE(there.isValid());
  // One real file, and two data folders whose files are links to it, relative and absolute.
  const QString realFolder = there.path() + "/shared";
  const QString real = realFolder + "/scores";
  const QString homes[2] = {there.path() + "/a", there.path() + "/b"};
  ASSERT_TRUE(QDir().mkpath(realFolder));
  for (const QString& home : homes) ASSERT_TRUE(QDir().mkpath(home + "/jeu-du-serpent"));
  ASSERT_TRUE(QFile::link("../../shared/scores", homes[0] + "/jeu-du-serpent/scores"));
  ASSERT_TRUE(QFile::link(real, homes[1] + "/jeu-du-serpent/scores"));
  SharedCounter saved(dataHome() + "/counter");
  ASSERT_TRUE(saved.isValid());

  const QByteArray program = SAVE_FOREVER;
  const QByteArray counterPath = QFile::encodeName(dataHome() + "/counter");
  const QByteArray saverNames[2] = {"0", "1"};
  SaverEnvironment environments[2] = {SaverEnvironment(homes[0]), SaverEnvironment(homes[1])};
  pid_t savers[2] = {0, 0};
  // However the test ends, no saver outlives it.
  const std::shared_ptr<void> reaper(nullptr, [&](void*) {
    for (const pid_t saver : savers) {
      if (saver > 0 && ::kill(saver, SIGKILL) == 0) ::waitpid(saver, nullptr, 0);
    }
  });
  const auto start = [&](int saver) {
    char* arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(counterPath.constData()),
                         const_cast<char*>(saverNames[saver].constData()), nullptr};
    ASSERT_EQ(::posix_spawn(&savers[saver], program.constData(), nullptr, nullptr, arguments,
                            environments[saver].get()),
              0);
  };
  // Started and saved once: from then on, what it reports is at most one save behind the file.
  const auto startAndSee = [&](int saver) {
    const std::int64_t before = saved.load(saver);
    start(saver);
    while (saved.load(saver) == before) {
      int status = 0;
      ASSERT_EQ(::waitpid(savers[saver], &status, WNOHANG), 0) << "saver " << saver << " ended, status " << status;
      std::this_thread::yield();
    }
  };
  const auto killAndReap = [&](int saver) {
    ::kill(savers[saver], SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(savers[saver], &status, 0), savers[saver]);
    savers[saver] = 0;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "saver " << saver << " ended, status " << status;
  };
  // Each count in the file is at least what its saver reported before the file was read, and at
  // most one more than it reported after: one save renamed and not yet reported.
  const auto check = [&](qint64 round) {
    const std::int64_t before[2] = {saved.load(0), saved.load(1)};
    const QByteArray bytes = readFile(real);
    const std::int64_t after[2] = {saved.load(0), saved.load(1)};
    const auto counts = countsOf(bytes);
    ASSERT_TRUE(counts) << "after kill " << round << " the file holds " << bytes.toStdString();
    for (int saver = 0; saver < 2; ++saver) {
      ASSERT_GE((*counts)[saver], before[saver]) << "after kill " << round << ", saver " << saver
                                                 << "'s reported saves are lost: " << bytes.toStdString();
      ASSERT_LE((*counts)[saver], after[saver] + 1) << "after kill " << round << ": " << bytes.toStdString();
    }
  };
  const QRegularExpression temporaryName("^\\.scores\\.saving-[0-9]+-[0-9a-f]{16}$");
  std::uniform_int_distribution<int> whichSaver(0, 1);
  std::uniform_int_distribution<int> savesBeforeKill(1, 3);
  std::uniform_int_distribution<int> microsecondsBeforeKill(0, 3000);

  saved.store(0, 0);
  saved.store(0, 1);
  startAndSee(0);
  startAndSee(1);
  if (HasFatalFailure()) return;
  for (qint64 round = 0; round < kills; ++round) {
    const int victim = whichSaver(random);
    const std::int64_t target = saved.load(victim) + savesBeforeKill(random);
    while (saved.load(victim) < target) {
      for (const pid_t saver : savers) {
        int status = 0;
        ASSERT_EQ(::waitpid(saver, &status, WNOHANG), 0) << "a saver ended by itself, status " << status;
      }
      std::this_thread::yield();
    }
    const auto moment = std::chrono::steady_clock::now() + std::chrono::microseconds(microsecondsBeforeKill(random));
    while (std::chrono::steady_clock::now() < moment) {
    }
    killAndReap(victim);
    check(round);
    if (HasFatalFailure()) return;
    for (const QString& entry : entries(realFolder)) {
      EXPECT_TRUE(entry == "scores" || entry == "scores.lock" || temporaryName.match(entry).hasMatch())
          << "after kill " << round << ": " << entry.toStdString();
    }
    startAndSee(victim);
    if (HasFatalFailure()) return;
  }
  killAndReap(0);
  killAndReap(1);
  check(kills);
  if (HasFatalFailure()) return;
  const auto counts = *countsOf(readFile(real));
  // Once both have ended, the file holds what they reported, or one save more of each.
  for (int saver = 0; saver < 2; ++saver) EXPECT_LE(counts[saver], saved.load(saver) + 1);

  // What is left is the lock file and at most the temporary files of the killed saves, which the
  // next save removes; the links are still links, and the data folders hold nothing else.
  const platform::DocumentFile scores(pathBytes(homes[1] + "/jeu-du-serpent/scores"), kScoresName, kImpatient);
  scores.save([](const std::optional<QByteArray>& current) { return current; }, kNow);
  EXPECT_EQ(entries(realFolder), QStringList({"scores", "scores.lock"}));
  for (const QString& home : homes) {
    EXPECT_TRUE(QFileInfo(home + "/jeu-du-serpent/scores").isSymLink());
    EXPECT_EQ(entries(home + "/jeu-du-serpent"), QStringList{"scores"});
  }
  std::cout << "kills " << kills << "; the savers made " << counts[0] << " and " << counts[1]
            << " saves, none of them lost" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(SaveUnderSigkill, TortureTest,
                         ::testing::Values(Place{"InMemory", "/dev/shm", 200}, Place{"OnDisk", QDir::tempPath(), 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storage_test
