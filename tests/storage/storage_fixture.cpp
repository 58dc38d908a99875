// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage_fixture.h"

#include <sys/stat.h>

namespace storage_test {

namespace {

// Long enough for any machine; only a broken save ever reaches it.
constexpr int kGuardMilliseconds = 60000;

}  // namespace

// Uses lstat, so a symbolic link gives its own mode, not its target's. The mask drops the file
// type and keeps the permission, setuid, setgid and sticky bits: 0100600 gives 0600. A failed
// lstat gives -1, which no real mode equals.
int StorageTest::modeOf(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  return int(status.st_mode & 07777);
}

void StorageTest::ageBeyondAbandoned(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
  // The cast drops any fraction of a second, and the added one makes up for it: 1500 ms becomes 1,
  // then 2 seconds.
  const auto beyond = std::chrono::duration_cast<std::chrono::seconds>(kImpatient.abandonedAfter).count() + 1;
  file.setFileTime(QDateTime::currentDateTime().addSecs(-beyond), QFileDevice::FileModificationTime);
}

SaveOnce::SaveOnce(const QString& dataHome, const QString& name, int score, bool hold, const QStringList& command) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
  process_.setProcessEnvironment(environment);
  QStringList arguments = command;
  arguments << name << QString::number(score);
  if (hold) arguments << QStringLiteral("hold");
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // start takes the list by reference, so takeFirst has removed the program from it before start
  // reads it; the command must not be empty.
  process_.start(arguments.takeFirst(), arguments);
  EXPECT_TRUE(process_.waitForStarted(kGuardMilliseconds)) << process_.errorString().toStdString();
}

SaveOnce::~SaveOnce() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(kGuardMilliseconds);
  }
}

QString SaveOnce::nextLine() {
  while (!process_.canReadLine()) {
    // A wait that times out also ends in an empty string, even with the process still running.
    if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(kGuardMilliseconds)) {
      // The end of the output may have come with the end of the process.
      if (!process_.canReadLine()) return QString();
    }
  }
  return QString::fromUtf8(process_.readLine()).trimmed();
}

QStringList SaveOnce::release() {
  process_.write("\n");
  process_.closeWriteChannel();
  return finish();
}

QStringList SaveOnce::finish() {
  process_.waitForFinished(kGuardMilliseconds);
  QStringList lines;
  // Holds only what nextLine has not consumed; "a\n\nb\n" gives a and b.
  for (const QByteArray& line : process_.readAll().split('\n')) {
    if (!line.isEmpty()) lines << QString::fromUtf8(line);
  }
  return lines;
}

void SaveOnce::kill() {
  process_.kill();
  // Waiting here means the process has ended before the caller looks at what it left.
  process_.waitForFinished(kGuardMilliseconds);
}

}  // namespace storage_test
