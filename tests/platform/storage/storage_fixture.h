// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh data folder for every test, and what the tests look at in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QList>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/storage/document_file.h"

// Strings as text in the tests' failure messages.
inline void PrintTo(const QString& value, std::ostream* out) { *out << '"' << value.toStdString() << '"'; }

namespace storage_test {

// A path of the tests' own, all of it ASCII, as the storage takes paths: bytes.
inline QByteArray pathBytes(const QString& path) { return QFile::encodeName(path); }

// Paths and files named by their bytes, which need not be UTF-8: the tests' own helpers above
// take QString, which cannot hold every name a file system can.
namespace bytes {
void makeFolders(const QByteArray& path);
void write(const QByteArray& path, const QByteArray& content);
QByteArray read(const QByteArray& path);
// Every path under the folder, relative to it, as the file system spells it, sorted.
QList<QByteArray> tree(const QByteArray& root);
void removeEverythingIn(const QByteArray& root);
}  // namespace bytes

inline const platform::DocumentName kScoresName{QStringLiteral("les meilleurs scores"),
                                                QStringLiteral("des meilleurs scores")};
// A lock that is held is asked for once: a test never waits.
inline const platform::LockPatience kImpatient{std::chrono::milliseconds(0), 1, {}};
// The moment set-aside files are named after in the tests, and the name it gives.
inline const QDateTime kNow(QDate(2026, 12, 22), QTime(11, 30, 0));
inline const QString kStamp = QStringLiteral(".corrupt-20261222-113000");

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dataHome_.isValid());
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
  }
  // A test may move HOME too; the next one finds it as it was. The folder is emptied by the
  // bytes of its names, which QTemporaryDir, decoding them, could not remove.
  void TearDown() override {
    bytes::removeEverythingIn(pathBytes(dataHome()));
    if (home_) {
      qputenv("HOME", *home_);
    } else {
      qunsetenv("HOME");
    }
  }

  QString dataHome() const { return dataHome_.path(); }
  QString folder() const { return dataHome() + QStringLiteral("/jeu-du-serpent"); }
  QString scoresPath() const { return folder() + QStringLiteral("/scores"); }
  static platform::DocumentFile scores(const platform::LockPatience& patience = kImpatient) {
    return platform::DocumentFile(*platform::userDataFile(QStringLiteral("jeu-du-serpent"), QStringLiteral("scores")),
                                  kScoresName, patience);
  }
  // A save at kNow whose merge gives what `merge` makes of the bytes it is handed; `seen` gets
  // each of them, in the order the merge was handed them.
  static platform::DocumentFile::Saved saveSeeing(std::vector<std::optional<QByteArray>>& seen,
                                                  const platform::DocumentFile::Merge& merge) {
    return scores().save(
        [&](const std::optional<QByteArray>& current) {
          seen.push_back(current);
          return merge(current);
        },
        kNow);
  }

 public:
  // Every entry of the folder, hidden ones too, sorted by name.
  static QStringList entries(const QString& path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  }
  static void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
  }
  static int modeOf(const QString& path);
  // Everything under the folder, links and pipes as what they are, with the bytes of each
  // regular file: what must not change. Nothing in it is opened but the regular files.
  static QStringList snapshot(const QString& root);

 private:
  QTemporaryDir dataHome_;
  std::optional<QByteArray> home_ = qEnvironmentVariableIsSet("HOME") ? std::optional(qgetenv("HOME")) : std::nullopt;
};

// Holds the kernel's lock on the file as another instance would, until the result is gone.
std::shared_ptr<void> holdLock(const QString& path);

// save_once (save_once.cpp) in this test's data folder, its output read line by line. The
// command is the program, or what runs it as another user and the program. Without a data
// folder, it runs in the tests' environment as it is, bytes and all: where XDG_DATA_HOME and
// HOME say.
class SaveOnce {
 public:
  SaveOnce(const std::optional<QString>& dataHome, const QString& name, int score, bool hold = false,
           const QStringList& command = {QStringLiteral(SAVE_ONCE)});
  ~SaveOnce();
  // The next line it prints; empty once it has ended.
  QString nextLine();
  // Sends the line a holding save waits for, and gives the rest of its output once it ends.
  QStringList release();
  QStringList finish();
  int exitCode() const { return process_.exitCode(); }
  void kill();

 private:
  QProcess process_;
};

// save_once as another user when the tests run as root, so that permissions apply; the copy
// of the program is one that user can run.
class AsAnotherUser {
 public:
  // The account the tests run others' saves as, and the account of the folders they give away.
  static constexpr uid_t kAccount = 65534;
  static constexpr gid_t kGroup = 65534;
  AsAnotherUser();
  const QStringList& command() const { return command_; }

 private:
  QTemporaryDir programs_;
  QStringList command_{SAVE_ONCE};
};


}  // namespace storage_test
