// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document file in a data folder that holds what the program did not make: whatever stands
// at the lock's path, files of the player's with names like the program's, links to the file
// from two places. Nothing of it may make a load or a save wait for more than a live holder, be
// taken for a lock, or be changed; the message says what is there. The time a save waits passes
// through the patience's pause, counted here, so no test waits.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QRegularExpression>
#include <functional>
#include <memory>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"
#include "storage_fixture.h"

namespace storage_test {
namespace {

using platform::DocumentFile;
using std::chrono::milliseconds;

const auto kAcceptTables = [](const QByteArray& bytes) { return parseTable(bytes).has_value(); };
const QByteArray kGarbage = "\x00\xff not a table \r\n\x01";
const auto kAddAlice = [](const std::optional<QByteArray>& current) { return withRecord(current, {"ALICE", 50}); };

// The game's patience, its pauses counted instead of slept.
struct CountedPatience {
  std::vector<milliseconds> pauses;
  std::function<void()> onPause;
  platform::LockPatience patience() {
    return {milliseconds(2000), 21, [this](milliseconds pause) {
              pauses.push_back(pause);
              if (onPause) onPause();
            }};
  }
  milliseconds waited() const {
    milliseconds total{0};
    for (const auto pause : pauses) total += pause;
    return total;
  }
};

void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }
void makeLink(const QString& target, const QString& path) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);
}
// A socket bound at the path, kept open by what is returned.
std::shared_ptr<void> makeSocket(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path);
  EXPECT_LT(name.size(), qsizetype(sizeof address.sun_path));
  std::copy(name.begin(), name.end(), address.sun_path);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
}
// What the older lock of the program wrote in its lock file: the process, the program, the host.
const QByteArray kOldLock = "999999\nJeu du Serpent\nanother-host\n";

// Something at the lock's path that is not the program's lock file, or the lock held: the save
// is refused with the reason, the folder unchanged; the load reads without the lock, and leaves
// an unreadable file where it is for the save.
struct RefusedCase {
  const char* name;
  std::function<std::shared_ptr<void>(const QString& lock)> arrange;
  // The reason the save gives, from the lock's path.
  std::function<QString(const QString& lock)> reason;
  milliseconds waited{0};
  bool asRootOnly = false;
};

void PrintTo(const RefusedCase& value, std::ostream* out) { *out << value.name; }

class RefusedTest : public StorageTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, NeitherLoadNorSaveWaitsTheSaveSaysWhatIsThereAndNothingChanges) {
  if (GetParam().asRootOnly && ::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another account";
  const QString lock = scoresPath() + ".lock";
  writeFile(scoresPath(), kGarbage);
  writeFile(folder() + "/scores.backup", "the player's copy");
  const auto obstacle = GetParam().arrange(lock);
  const QStringList before = snapshot(dataHome());

  CountedPatience counted;
  const DocumentFile file(pathBytes(scoresPath()), kScoresName, counted.patience());
  const auto loaded = file.load(kAcceptTables, kNow);
  EXPECT_FALSE(loaded.document);
  EXPECT_FALSE(loaded.setAsidePath);
  EXPECT_TRUE(loaded.unreadableLeft);
  EXPECT_TRUE(counted.pauses.empty()) << "the load waited";

  bool merged = false;
  try {
    file.save(
        [&](const std::optional<QByteArray>& current) {
          merged = true;
          return kAddAlice(current);
        },
        kNow);
    ADD_FAILURE() << "the save went through";
  } catch (const platform::EWriteError& error) {
    EXPECT_EQ(QString::fromStdString(error.what()),
              platform::saveFailure(kScoresName, pathBytes(scoresPath()), GetParam().reason(lock)));
  }
  EXPECT_FALSE(merged);
  EXPECT_EQ(counted.waited(), GetParam().waited);
  EXPECT_EQ(snapshot(dataHome()), before);
}

QString notOurs(const QString& lock, const char* kind) {
  return platform::lockNotOurs(pathBytes(lock), QString::fromUtf8(kind));
}

const RefusedCase kRefused[] = {
    {"ALockThatIsAFifo", [](const QString& lock) { return makeFifo(lock), nullptr; },
     [](const QString& lock) { return notOurs(lock, "un tube nommé"); }},
    {"ALockThatIsALinkToDevZero", [](const QString& lock) { return makeLink("/dev/zero", lock), nullptr; },
     [](const QString& lock) { return notOurs(lock, "un lien symbolique"); }},
    {"ALockThatIsALinkToAFifo",
     [](const QString& lock) {
       makeFifo(lock + ".fifo");
       return makeLink(lock + ".fifo", lock), nullptr;
     },
     [](const QString& lock) { return notOurs(lock, "un lien symbolique"); }},
    {"ALockThatIsALinkToARegularFile",
     [](const QString& lock) {
       StorageTest::writeFile(lock + ".target", "");
       return makeLink(lock + ".target", lock), nullptr;
     },
     [](const QString& lock) { return notOurs(lock, "un lien symbolique"); }},
    {"ALockThatIsADanglingLink", [](const QString& lock) { return makeLink(lock + ".nowhere", lock), nullptr; },
     [](const QString& lock) { return notOurs(lock, "un lien symbolique"); }},
    {"ALockThatIsAFolder", [](const QString& lock) { return QDir().mkpath(lock + "/inside"), nullptr; },
     [](const QString& lock) { return notOurs(lock, "un dossier"); }},
    {"ALockThatIsASocket", [](const QString& lock) { return makeSocket(lock); },
     [](const QString& lock) { return notOurs(lock, "une prise de communication"); }},
    {"ALockOfAnotherAccount",
     [](const QString& lock) {
       StorageTest::writeFile(lock, "");
       EXPECT_EQ(::chown(QFile::encodeName(lock).constData(), 65534, 65534), 0);
       return nullptr;
     },
     [](const QString& lock) { return platform::lockOfAnotherAccount(pathBytes(lock), "nobody"); }, milliseconds(0),
     true},
    // The one case that waits, and the one that says "verrouillé": a live holder.
    {"ALockHeldByALiveInstance", [](const QString& lock) { return holdLock(lock); },
     [](const QString&) { return platform::kLockedReason; }, milliseconds(2000)},
};

INSTANTIATE_TEST_SUITE_P(HostileFolder, RefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// What the folder may hold that is no obstacle: the save goes through at once and changes the
// file alone (making the lock file when it is missing); everything else stays byte for byte.
struct KeptCase {
  const char* name;
  std::function<std::shared_ptr<void>(const QString& folder)> arrange;
};

void PrintTo(const KeptCase& value, std::ostream* out) { *out << value.name; }

class KeptTest : public StorageTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptTest, TheSaveGoesThroughAtOnceAndTouchesNothingButTheFile) {
  writeFile(scoresPath(), kDefaultTable);
  const auto obstacle = GetParam().arrange(folder());
  const QStringList before = snapshot(dataHome());
  const bool lockWasThere = QFileInfo(folder() + "/scores.lock").isFile();
  CountedPatience counted;
  const DocumentFile file(pathBytes(scoresPath()), kScoresName, counted.patience());
  EXPECT_EQ(file.load(kAcceptTables, kNow).document, kDefaultTable);
  EXPECT_EQ(file.save(kAddAlice, kNow).document, kAddAlice(kDefaultTable));
  EXPECT_TRUE(counted.pauses.empty());

  QStringList expected;
  for (QString line : before) {
    if (line.startsWith("jeu-du-serpent/scores: ")) {
      line = "jeu-du-serpent/scores: " + QString::fromLatin1(kAddAlice(kDefaultTable)->toHex());
    }
    expected << line;
  }
  // A lock file that was there is used as it is, its bytes unchanged.
  if (!lockWasThere) expected << "jeu-du-serpent/scores.lock: ";
  expected.sort();
  EXPECT_EQ(snapshot(dataHome()), expected);
}

const KeptCase kKept[] = {
    {"ATakeOverLockThatIsAFifoBesideAnOldLock",
     [](const QString& folder) {
       StorageTest::writeFile(folder + "/scores.lock", kOldLock);
       return makeFifo(folder + "/scores.lock.rmlock"), nullptr;
     }},
    {"ATakeOverLockThatIsALinkToDevZero",
     [](const QString& folder) { return makeLink("/dev/zero", folder + "/scores.lock.rmlock"), nullptr; }},
    {"AnEmptyTakeOverLockLeftByAKilledSave",
     [](const QString& folder) {
       StorageTest::writeFile(folder + "/scores.lock", kOldLock);
       StorageTest::writeFile(folder + "/scores.lock.rmlock", "");
       return nullptr;
     }},
    {"AnOldLockOfAnotherHostOrAnEmptyOne",
     [](const QString& folder) {
       StorageTest::writeFile(folder + "/scores.lock", "");
       return nullptr;
     }},
    {"ThePlayersOwnFilesNamedLikeTheProgramsOnce",
     [](const QString& folder) {
       for (const char* name : {"scores.backup", "scores.Winner", "scores.AbCdEf", "scores.tmp", "scores~",
                                ".scores.swp", "scores.lock.bak", "scores.corrupt-mine"}) {
         StorageTest::writeFile(folder + "/" + name, QByteArray("the player's ") + name);
       }
       makeFifo(folder + "/scores.fifo");
       return nullptr;
     }},
};

INSTANTIATE_TEST_SUITE_P(HostileFolder, KeptTest, ::testing::ValuesIn(kKept),
                         [](const auto& info) { return std::string(info.param.name); });

// A live holder that lets go while the save waits: the save goes on at the next try.
TEST_F(StorageTest, ASaveWaitsForALiveHolderOnlyUntilItLetsGo) {
  writeFile(scoresPath(), kDefaultTable);
  std::shared_ptr<void> holder = holdLock(scoresPath() + ".lock");
  CountedPatience counted;
  counted.onPause = [&] {
    if (counted.pauses.size() == 3) holder.reset();
  };
  const DocumentFile file(pathBytes(scoresPath()), kScoresName, counted.patience());
  EXPECT_EQ(file.save(kAddAlice, kNow).document, kAddAlice(kDefaultTable));
  EXPECT_EQ(counted.pauses, std::vector<milliseconds>(3, milliseconds(100)));
}

// Every set-aside name of the moment taken: said in words, the file left where it is.
TEST_F(StorageTest, EverySetAsideNameTakenIsSaidInWords) {
  writeFile(scoresPath(), kGarbage);
  writeFile(scoresPath() + kStamp, "taken");
  for (int number = 2; number <= 1000; ++number) writeFile(scoresPath() + kStamp + "-" + QString::number(number), "");
  const QString sentence =
      platform::setAsideFailure(kScoresName, pathBytes(scoresPath()), platform::kAllSetAsideNamesTaken);
  for (const bool atLoad : {true, false}) {
    SCOPED_TRACE(atLoad ? "load" : "save");
    try {
      if (atLoad) {
        scores().load(kAcceptTables, kNow);
      } else {
        scores().save(kAddAlice, kNow);
      }
      ADD_FAILURE() << "it went through";
    } catch (const platform::EWriteError& error) {
      EXPECT_EQ(QString::fromStdString(error.what()), sentence);
    }
    EXPECT_EQ(readFile(scoresPath()), kGarbage);
  }
}

// Two data folders whose files are links to one file, the one relative and the other absolute,
// and a third reached through a linked folder: one lock beside the real file for all of them,
// the real file replaced, the links left as links.
class LinkedPathsTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(realFolder()));
    ASSERT_TRUE(QDir().mkpath(dataHome() + "/a/jeu-du-serpent"));
    ASSERT_TRUE(QDir().mkpath(dataHome() + "/b/jeu-du-serpent"));
    makeLink("../../shared/scores", pathIn("a"));
    makeLink(realFolder() + "/scores", pathIn("b"));
    makeLink(dataHome() + "/a", dataHome() + "/c");
  }
  QString realFolder() const { return dataHome() + "/shared"; }
  QString pathIn(const char* home) const { return dataHome() + "/" + home + "/jeu-du-serpent/scores"; }
  DocumentFile through(const char* home) const {
    return DocumentFile(pathBytes(pathIn(home)), kScoresName, kImpatient);
  }
  bool isLink(const QString& path) const { return QFileInfo(path).isSymLink(); }
};

TEST_F(LinkedPathsTest, EveryPathTakesTheOneLockBesideTheRealFile) {
  for (const char* other : {"b", "c"}) {
    SCOPED_TRACE(other);
    std::optional<std::string> refused;
    through("a").save(
        [&](const std::optional<QByteArray>& current) {
          try {
            through(other).save(kAddAlice, kNow);
          } catch (const platform::EWriteError& error) {
            refused = error.what();
          }
          return withRecord(current, {"ZOE", 90});
        },
        kNow);
    EXPECT_EQ(refused,
              platform::saveFailure(kScoresName, pathBytes(pathIn(other)), platform::kLockedReason).toStdString());
  }
  EXPECT_EQ(readFile(realFolder() + "/scores"), withRecord(withRecord(std::nullopt, {"ZOE", 90}), {"ZOE", 90}));
  EXPECT_TRUE(isLink(pathIn("a")));
  EXPECT_TRUE(isLink(pathIn("b")));
  EXPECT_EQ(entries(realFolder()), QStringList({"scores", "scores.lock"}));
  EXPECT_EQ(entries(dataHome() + "/a/jeu-du-serpent"), QStringList{"scores"});
  EXPECT_EQ(entries(dataHome() + "/b/jeu-du-serpent"), QStringList{"scores"});
}

TEST_F(LinkedPathsTest, UnreadableBytesAreSetAsideBesideTheRealFileAndTheLinkMadeGoodAgain) {
  writeFile(realFolder() + "/scores", kGarbage);
  EXPECT_EQ(through("b").load(kAcceptTables, kNow).setAsidePath, realFolder() + "/scores" + kStamp);
  EXPECT_EQ(readFile(realFolder() + "/scores" + kStamp), kGarbage);
  // The link now leads nowhere; the next save makes the file it leads to.
  EXPECT_FALSE(through("a").load(kAcceptTables, kNow).document);
  through("a").save(kAddAlice, kNow);
  EXPECT_EQ(readFile(pathIn("b")), kAddAlice(std::nullopt));
  EXPECT_TRUE(isLink(pathIn("a")));
  EXPECT_EQ(entries(realFolder()), QStringList({"scores", "scores" + kStamp, "scores.lock"}));
}

TEST_F(LinkedPathsTest, ALinkToALinkIsFollowedToTheEndAndALoopIsSaidInWords) {
  makeLink(pathIn("a"), dataHome() + "/d");
  const DocumentFile chained(pathBytes(dataHome() + "/d"), kScoresName, kImpatient);
  chained.save(kAddAlice, kNow);
  EXPECT_EQ(readFile(realFolder() + "/scores"), kAddAlice(std::nullopt));
  EXPECT_TRUE(QFileInfo(dataHome() + "/d").isSymLink());

  makeLink(dataHome() + "/loop2", dataHome() + "/loop1");
  makeLink(dataHome() + "/loop1", dataHome() + "/loop2");
  try {
    DocumentFile(pathBytes(dataHome() + "/loop1"), kScoresName, kImpatient).save(kAddAlice, kNow);
    ADD_FAILURE() << "the save went through";
  } catch (const platform::EWriteError& error) {
    EXPECT_EQ(QString::fromStdString(error.what()),
              platform::saveFailure(kScoresName, pathBytes(dataHome() + "/loop1"), platform::failureReason(ELOOP)));
  }
}

// Every error the steps of a save can meet has words of its own; none is a bare number.
TEST(FailureReason, NamesEveryErrorInWordsAndNoneByANumber) {
  for (const int error : {EACCES, EPERM, ENOSPC, EDQUOT, EROFS, EISDIR, ENOTDIR, ENOENT, EFBIG, EIO, ENAMETOOLONG,
                          ELOOP, EMFILE, ENFILE, EEXIST, EBUSY, ETXTBSY, EXDEV, ENXIO, ENODEV, EMLINK, ENOLCK,
                          ENOMEM, ESTALE, ENOTCONN, ETIMEDOUT, EHOSTDOWN, EOPNOTSUPP, EINVAL, EOVERFLOW, ENOTEMPTY,
                          EAGAIN, EINTR}) {
    EXPECT_FALSE(platform::failureReason(error).contains(QRegularExpression("[0-9]"))) << error;
  }
  EXPECT_EQ(platform::failureReason(EPROTO), QString::fromUtf8("erreur inattendue du système (EPROTO)"));
}

}  // namespace
}  // namespace storage_test
