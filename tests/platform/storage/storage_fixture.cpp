// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage_fixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <algorithm>
#include <cerrno>
#include <functional>

namespace storage_test {

namespace {

// Long enough for any machine; only a broken save ever reaches it.
constexpr int kGuardMilliseconds = 60000;

}  // namespace

// lstat gives the mode of a link itself, not of its target. The mask keeps the setuid, setgid and
// sticky bits with the permissions, and -1 is a value no real mode can equal.
int StorageTest::modeOf(const QString& path) {
  struct stat status {};
  if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return -1;
  return int(status.st_mode & 07777);
}

QStringList StorageTest::snapshot(const QString& root) {
  QStringList found;
  // System brings in pipes, sockets and broken links. Without FollowSymlinks the walk does not
  // enter linked folders, so it stays under the root.
  QDirIterator walk(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    const QString path = walk.next();
    QString line = QDir(root).relativeFilePath(path);
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
      line += " (gone)";
    } else if (S_ISLNK(status.st_mode)) {
      line += " -> " + QFileInfo(path).symLinkTarget();
    } else if (S_ISDIR(status.st_mode)) {
      line += "/";
    } else if (S_ISREG(status.st_mode)) {
      line += ": " + QString::fromLatin1(readFile(path).toHex());
    } else {
      // The whole st_mode in octal, type included: a pipe with permissions 600 shows as 10600. It
      // is described without being opened, since opening a pipe to read can block.
      line += QStringLiteral(" (mode %1)").arg(status.st_mode, 0, 8);
    }
    found << line;
  }
  // Folders are listed in no set order; sorting lets two snapshots be compared directly.
  found.sort();
  return found;
}

std::shared_ptr<void> holdLock(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  EXPECT_GE(fd, 0) << path.toStdString();
  // The zeros matter: a length of 0 locks to the end of the file however it grows, and an open
  // file description lock requires l_pid to be 0. Such a lock belongs to this open, not to the
  // process, so it conflicts even with another open in the same test program.
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  EXPECT_EQ(::fcntl(fd, F_OFD_SETLK, &whole), 0) << path.toStdString();
  // The pointer is null, yet its deleter still runs when the last copy goes, and closing the
  // descriptor releases the lock. Testing the result as a boolean says nothing about the lock.
  return std::shared_ptr<void>(nullptr, [fd](void*) { ::close(fd); });
}

SaveOnce::SaveOnce(const std::optional<QString>& dataHome, const QString& name, int score, bool hold,
                   const QStringList& command) {
  if (dataHome) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), *dataHome);
    process_.setProcessEnvironment(environment);
  }
  QStringList arguments = command;
  arguments << name << QString::number(score);
  if (hold) arguments << QStringLiteral("hold");
  // Errors go straight to the test's own output, leaving only the protocol lines for nextLine and
  // finish to read.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // takeFirst removes the program from the list, and start sees the list by reference, so it gets
  // only what follows the program.
  process_.start(arguments.takeFirst(), arguments);
  EXPECT_TRUE(process_.waitForStarted(kGuardMilliseconds)) << process_.errorString().toStdString();
}

// A test that stops early may leave the save waiting under its lock; it is ended here before
// process_ is destroyed.
SaveOnce::~SaveOnce() {
  if (process_.state() != QProcess::NotRunning) {
    process_.kill();
    process_.waitForFinished(kGuardMilliseconds);
  }
}

// Waits until a whole line is buffered. The result is also empty when nothing arrives within the
// guard time.
QString SaveOnce::nextLine() {
  while (!process_.canReadLine()) {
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

// Returns only the lines nextLine has not already taken, without the empty ones. exitCode has its
// value once this has waited for the end.
QStringList SaveOnce::finish() {
  process_.waitForFinished(kGuardMilliseconds);
  QStringList lines;
  for (const QByteArray& line : process_.readAll().split('\n')) {
    if (!line.isEmpty()) lines << QString::fromUtf8(line);
  }
  return lines;
}

// On Unix this is SIGKILL, so the program cannot tidy up after itself. Waiting for its end
// matters, as the kernel drops its file locks only then.
void SaveOnce::kill() {
  process_.kill();
  process_.waitForFinished(kGuardMilliseconds);
}

AsAnotherUser::AsAnotherUser() {
  // Only root can switch accounts; for anyone else command_ stays the plain program and the save
  // runs as the current user.
  if (::geteuid() != 0) return;
  // QTemporaryDir makes a folder only its owner can enter, hence the copy here and the wider mode
  // set on the folder below.
  const QString program = programs_.path() + "/save_once";
  QFile::copy(SAVE_ONCE, program);
  ::chmod(QFile::encodeName(programs_.path()).constData(), 0755);
  // The program comes last because SaveOnce appends the name and score after it. Clearing the
  // groups keeps root's supplementary groups from granting access.
  command_ = QStringList{"setpriv", QStringLiteral("--reuid=%1").arg(kAccount),
                         QStringLiteral("--regid=%1").arg(kGroup), "--clear-groups", program};
}

namespace bytes {

void makeFolders(const QByteArray& path) {
  // Starts past the leading slash and makes each prefix in turn: /a/b/c gives /a, /a/b, then
  // /a/b/c, where no slash is left and the loop returns. Folders already there are accepted.
  for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
    const QByteArray prefix = slash < 0 ? path : path.left(slash);
    if (::mkdir(prefix.constData(), 0700) != 0) {
      ASSERT_EQ(errno, EEXIST) << prefix.toStdString();
    }
    if (slash < 0) return;
  }
}

void write(const QByteArray& path, const QByteArray& content) {
  makeFolders(path.left(path.lastIndexOf('/')));
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0) << path.toStdString();
  EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
  ::close(fd);
}

QByteArray read(const QByteArray& path) {
  const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "<unreadable>";
  QByteArray content;
  char buffer[4096];
  // Stops at the end of the file or at an error, in which case the bytes read so far are returned.
  for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) content.append(buffer, got);
  ::close(fd);
  return content;
}

QList<QByteArray> tree(const QByteArray& root) {
  QList<QByteArray> found;
  // A std::function, since the lambda has to call itself by name for each subfolder.
  const std::function<void(const QByteArray&)> walk = [&](const QByteArray& relative) {
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    DIR* entries = ::opendir(folder.constData());
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries)) {
      const QByteArray name = entry->d_name;
      if (name == "." || name == "..") continue;
      const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
      found << path;
      // A link to a folder has its own type, so it is listed but not entered.
      if (entry->d_type == DT_DIR) walk(path);
    }
    ::closedir(entries);
  };
  walk({});
  std::sort(found.begin(), found.end());
  return found;
}

void removeEverythingIn(const QByteArray& root) {
  ::nftw(
      root.constData(),
      [](const char* path, const struct stat*, int, FTW* where) {
        // Level 0 is the root itself, which stays for its QTemporaryDir to remove. FTW_DEPTH
        // visits contents before their folder, which is then empty and removable; FTW_PHYS removes
        // links without touching their targets.
        if (where->level > 0) ::remove(path);
        // Zero keeps the walk going even when a removal failed.
        return 0;
      },
      16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace bytes

}  // namespace storage_test
