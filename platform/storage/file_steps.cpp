// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/file_steps.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

namespace platform::file_steps {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Reads up to `size` bytes, going on after a signal or a short read; -1 with errno on failure.
qint64 readFully(int fd, char* into, qint64 size) {
  qint64 done = 0;
  while (done < size) {
    const ssize_t got = ::read(fd, into + done, size_t(size - done));
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    done += got;
  }
  return done;
}

SmallFile found(SmallFile::Kind kind) { return {kind, {}, 0}; }
SmallFile failed(int error) { return {SmallFile::Kind::Failed, {}, error}; }

}  // namespace

SmallFile readSmallFile(const QString& path, qint64 limit) {
  const QByteArray name = QFile::encodeName(path);
  // A device in the file's place is not even opened: opening some of them acts on the device.
  struct stat status {};
  if (::stat(name.constData(), &status) != 0) {
    if (errno == ENOENT) return found(SmallFile::Kind::Missing);
    return failed(errno);
  }
  if (S_ISDIR(status.st_mode)) return found(SmallFile::Kind::Folder);
  if (!S_ISREG(status.st_mode)) return found(SmallFile::Kind::NotAFile);

  // Without O_NONBLOCK, opening a pipe put in the file's place would wait for a writer forever.
  const Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) {
    if (errno == ENOENT) return found(SmallFile::Kind::Missing);
    return failed(errno);
  }
  // What was opened is what is read: the name may have changed hands since stat.
  if (::fstat(file.get(), &status) != 0) return failed(errno);
  if (S_ISDIR(status.st_mode)) return found(SmallFile::Kind::Folder);
  if (!S_ISREG(status.st_mode)) return found(SmallFile::Kind::NotAFile);
  if (status.st_size > limit) return found(SmallFile::Kind::TooLarge);

  // One byte more than the limit tells a file that grew since fstat from one that fits.
  QByteArray bytes(limit + 1, Qt::Uninitialized);
  const qint64 got = readFully(file.get(), bytes.data(), bytes.size());
  if (got < 0) return failed(errno);
  if (got > limit) return found(SmallFile::Kind::TooLarge);
  bytes.truncate(got);
  return {SmallFile::Kind::Read, bytes, 0};
}

int makePrivateFolders(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat status {};
  if (::stat(name.constData(), &status) == 0) return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;

  const qsizetype slash = name.lastIndexOf('/');
  if (slash > 0) {
    if (const int error = makePrivateFolders(QFile::decodeName(name.left(slash)))) return error;
  }
  if (::mkdir(name.constData(), 0700) != 0) {
    // Another instance may have made it in the meantime.
    if (errno == EEXIST && ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode)) return 0;
    return errno == EEXIST ? ENOTDIR : errno;
  }
  // A umask can only take bits away from 0700, and an odd one could leave the owner locked out.
  ::chmod(name.constData(), 0700);
  return 0;
}

int renameWithoutReplacing(const QString& from, const QString& to) {
  const QByteArray source = QFile::encodeName(from);
  const QByteArray target = QFile::encodeName(to);
  if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without RENAME_NOREPLACE: a hard link fails on an existing name just as well.
  if (::link(source.constData(), target.constData()) != 0) return errno;
  if (::unlink(source.constData()) != 0) {
    const int error = errno;
    ::unlink(target.constData());
    return error;
  }
  return 0;
}

void syncFolder(const QString& path) {
  const Descriptor folder(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace platform::file_steps
