// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document file when it cannot do its work: the error is one French sentence that names the
// file and the reason, and nothing in the data folder changes. Permissions do not stop root, and
// the tests run as root in CI: so each failure here is one that stops root too (something else
// in the file's or the folder's place, a live lock, a read-only or full file system in a
// namespace of the test's own), or is met as another user (setpriv, when run as root).
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

#include "platform/core/errors.h"
#include "platform/storage/document_file.h"
#include "score_tables.h"
#include "storage_fixture.h"

namespace storage_test {
namespace {

// What the folder holds, but for an empty lock file the save made: the one file a failed save
// may leave, which the next save uses as it is.
QStringList snapshotBesidesANewLock(const QString& root, const QStringList& before) {
  QStringList now = StorageTest::snapshot(root);
  const QString newLock = QStringLiteral("jeu-du-serpent/scores.lock: ");
  if (!before.contains(newLock)) now.removeAll(newLock);
  return now;
}

struct FailureCase {
  const char* name;
  // Puts the obstacle in place; what it returns lives until the case ends (a held lock).
  std::function<std::shared_ptr<void>(const QString& folder, const QString& file)> arrange;
  QString reason;
  // When loading fails too, and why; empty when the obstacle does not stop a load.
  QString loadReason;
};

void PrintTo(const FailureCase& value, std::ostream* out) { *out << value.name; }

class WriteFailureTest : public StorageTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(WriteFailureTest, TheSaveFailsWithASentenceAndChangesNothing) {
  const auto obstacle = GetParam().arrange(folder(), scoresPath());
  const QStringList before = snapshot(dataHome());
  bool merged = false;
  try {
    scores().save(
        [&](const std::optional<QByteArray>& current) {
          merged = true;
          return withRecord(current, {"ALICE", 50});
        },
        kNow);
    FAIL() << "the save went through";
  } catch (const platform::EWriteError& error) {
    EXPECT_EQ(QString::fromStdString(error.what()),
              platform::saveFailure(kScoresName, pathBytes(scoresPath()), GetParam().reason));
  }
  EXPECT_FALSE(merged);
  EXPECT_EQ(snapshotBesidesANewLock(dataHome(), before), before);

  if (GetParam().loadReason.isEmpty()) {
    EXPECT_EQ(scores().load([](const QByteArray&) { return true; }, kNow).document, kDefaultTable);
  } else {
    try {
      scores().load([](const QByteArray&) { return true; }, kNow);
      FAIL() << "the load went through";
    } catch (const platform::EReadError& error) {
      EXPECT_EQ(QString::fromStdString(error.what()),
                platform::readFailure(kScoresName, pathBytes(scoresPath()), GetParam().loadReason));
    }
  }
  EXPECT_EQ(snapshotBesidesANewLock(dataHome(), before), before);
}

const QString kFolderInPlace = QStringLiteral("un dossier occupe sa place");
const QString kFileInTheWay = QStringLiteral("un fichier occupe la place d'un dossier du chemin");

std::shared_ptr<void> folderInTheFilesPlace(const QString&, const QString& file) {
  QDir().mkpath(file + "/inside");
  return nullptr;
}

std::shared_ptr<void> fileInTheFoldersPlace(const QString& folder, const QString&) {
  StorageTest::writeFile(folder, "a file");
  return nullptr;
}

std::shared_ptr<void> pipeInTheFilesPlace(const QString& folder, const QString& file) {
  QDir().mkpath(folder);
  EXPECT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
  return nullptr;
}

std::shared_ptr<void> lockHeldByALiveInstance(const QString&, const QString& file) {
  StorageTest::writeFile(file, kDefaultTable);
  return holdLock(file + ".lock");
}

// As its owner leaves it with chmod 444: not to be replaced, even by root, who may write anyway.
std::shared_ptr<void> tableMadeReadOnly(const QString&, const QString& file) {
  StorageTest::writeFile(file, kDefaultTable);
  EXPECT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
  return nullptr;
}

const FailureCase kFailures[] = {
    {"AFolderInTheFilesPlace", folderInTheFilesPlace, kFolderInPlace, kFolderInPlace},
    {"AFileInTheFoldersPlace", fileInTheFoldersPlace, kFileInTheWay, kFileInTheWay},
    {"APipeInTheFilesPlace", pipeInTheFilesPlace, platform::kNotAFileReason, platform::kNotAFileReason},
    {"ALockHeldByALiveInstance", lockHeldByALiveInstance, platform::kLockedReason, QString()},
    {"ATableItsOwnerMadeReadOnly", tableMadeReadOnly, QString::fromUtf8("le fichier est en lecture seule"), QString()},
};

INSTANTIATE_TEST_SUITE_P(DocumentFile, WriteFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

using PermissionTest = StorageTest;

TEST_F(PermissionTest, AFolderTheUserCannotWriteInRefusesTheSaveAndKeepsTheFile) {
  writeFile(scoresPath(), kDefaultTable);
  ::chmod(QFile::encodeName(dataHome()).constData(), 0755);
  ::chmod(QFile::encodeName(folder()).constData(), 0555);
  const AsAnotherUser user;
  SaveOnce refused(dataHome(), "ALICE", 50, false, user.command());
  const QString sentence =
      platform::saveFailure(kScoresName, pathBytes(scoresPath()), QStringLiteral("permission refusée"));
  EXPECT_EQ(refused.finish(), (QStringList{"saving", "error:" + sentence}));
  EXPECT_EQ(refused.exitCode(), 1);
  ::chmod(QFile::encodeName(folder()).constData(), 0700);
  EXPECT_EQ(entries(folder()), QStringList{"scores"});
  EXPECT_EQ(readFile(scoresPath()), kDefaultTable);
}

// A tmpfs of the test's own, in a user and mount namespace: made read-only, or filled up, after
// a first save. What the second save says, and what the file then holds, are printed from
// inside, since the tmpfs goes with the namespace.
struct FileSystemCase {
  const char* name;
  const char* obstacle;  // shell commands run between the two saves, the mount point in $1
  const char* reason;
  // Whether the save gets as far as the merge: a full disk still takes the lock and refuses
  // only the new file's bytes.
  bool merges;
};

void PrintTo(const FileSystemCase& value, std::ostream* out) { *out << value.name; }

// The first save, the obstacle, the second save, then what the file holds (its line breaks
// shown as "~|") and what the folder holds.
const char* const kTwoSaves = R"sh(set -e
mount -t tmpfs -o size=64k tmpfs "$1"
export XDG_DATA_HOME="$1"
"$2" AAAAA 10 >/dev/null
%1
"$2" BBBBB 20 || true
echo "file:$(tr '\r\n' '~|' < "$1/jeu-du-serpent/scores")"
echo "entries:$(ls -A "$1/jeu-du-serpent" | tr '\n' ' ')"
)sh";

class FileSystemTest : public StorageTest, public ::testing::WithParamInterface<FileSystemCase> {};

TEST_P(FileSystemTest, AFileSystemThatTakesNoMoreRefusesTheSaveAndKeepsTheFile) {
  QProcess probe;
  probe.start("unshare", {"--user", "--map-root-user", "--mount", "true"});
  if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
    GTEST_SKIP() << "no user and mount namespaces here (unshare: "
                 << probe.readAllStandardError().trimmed().toStdString() << "), so no file system of the test's own";
  }
  const QString script = QString(kTwoSaves).arg(GetParam().obstacle);
  QProcess run;
  run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  run.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", dataHome(), SAVE_ONCE});
  ASSERT_TRUE(run.waitForFinished(60000));
  const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  const QString first = QString::fromUtf8(*withRecord(std::nullopt, {"AAAAA", 10})).replace("\r\n", "~|");
  const QString sentence =
      platform::saveFailure(kScoresName, pathBytes(scoresPath()), QString::fromUtf8(GetParam().reason));
  QStringList expected{"saving", "error:" + sentence, "file:" + first, "entries:scores scores.lock "};
  if (GetParam().merges) expected.insert(1, "current:" + QString(first).replace("~|", "|"));
  EXPECT_EQ(lines, expected);
}

const FileSystemCase kFileSystems[] = {
    {"ReadOnly", R"(mount -o remount,ro "$1")", "le dossier est en lecture seule", false},
    {"Full", R"(cat /dev/zero > "$1/filler" 2>/dev/null || true)", "plus de place sur le disque", true},
};

INSTANTIATE_TEST_SUITE_P(DocumentFile, FileSystemTest, ::testing::ValuesIn(kFileSystems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storage_test
