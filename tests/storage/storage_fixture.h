// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A fresh data folder for every test, and what the tests look at in it.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/storage/document_file.h"

// Strings as text in the tests' failure messages.
inline void PrintTo(const QString& value, std::ostream* out) { *out << '"' << value.toStdString() << '"'; }

namespace storage_test {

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
};

// Holds the kernel's lock on the file as another instance would, until the result is gone.
std::shared_ptr<void> holdLock(const QString& path);

// save_once (save_once.cpp) in this test's data folder, its output read line by line. The
// command is the program, or what runs it as another user and the program.
class SaveOnce {
 public:
  SaveOnce(const QString& dataHome, const QString& name, int score, bool hold = false,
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

}  // namespace storage_test
