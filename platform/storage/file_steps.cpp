// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/file_steps.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <cerrno>
#include <memory>
#include <tuple>
#include <utility>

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

// Writes all of `bytes`, going on after a signal or a short write; 0 or errno.
int writeFully(int fd, const QByteArray& bytes) {
  qint64 done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += put;
  }
  return 0;
}

// The folder part and the name part of a path; "." for a bare name.
std::pair<QByteArray, QByteArray> splitPath(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return {QByteArrayLiteral("."), path};
  return {slash == 0 ? QByteArrayLiteral("/") : path.left(slash), path.mid(slash + 1)};
}

QByteArray joined(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }

constexpr int kTemporaryRandomDigits = 16;

QByteArray temporaryPrefix(const QByteArray& fileName) { return '.' + fileName + ".saving-"; }

SmallFile found(SmallFile::Kind kind) { return {kind, {}, 0}; }
SmallFile failed(int error) { return {SmallFile::Kind::Failed, {}, error}; }

}  // namespace

QByteArray folderOf(const QByteArray& path) { return splitPath(path).first; }

RealFile realFileOf(const QByteArray& path) {
  auto [folder, name] = splitPath(path);
  // As many links as the system itself follows in one path.
  constexpr int kMostLinks = 40;
  for (int links = 0; links <= kMostLinks; ++links) {
    struct Free {
      void operator()(char* text) const { ::free(text); }
    };
    const std::unique_ptr<char, Free> real(::realpath(folder.constData(), nullptr));
    if (!real) return {QByteArray(), QByteArray(), errno};
    folder = real.get();
    RealFile here{folder, name, 0};
    const QByteArray full = joined(folder, name);
    struct stat status {};
    if (::lstat(full.constData(), &status) != 0) {
      if (errno == ENOENT) return here;
      return {QByteArray(), QByteArray(), errno};
    }
    if (!S_ISLNK(status.st_mode)) return here;
    char target[PATH_MAX];
    const ssize_t length = ::readlink(full.constData(), target, sizeof target);
    if (length < 0) return {QByteArray(), QByteArray(), errno};
    if (length == ssize_t(sizeof target)) return {QByteArray(), QByteArray(), ENAMETOOLONG};
    QByteArray next(target, length);
    if (!next.startsWith('/')) next = joined(folder, next);
    std::tie(folder, name) = splitPath(next);
  }
  return {QByteArray(), QByteArray(), ELOOP};
}

SmallFile readSmallFile(const QByteArray& name, qint64 limit) {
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

int makePrivateFolders(const QByteArray& name) {
  struct stat status {};
  if (::stat(name.constData(), &status) == 0) return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;

  const qsizetype slash = name.lastIndexOf('/');
  if (slash > 0) {
    if (const int error = makePrivateFolders(name.left(slash))) return error;
  }
  if (::mkdir(name.constData(), 0700) != 0) {
    // Another instance may have made it in the meantime.
    if (errno == EEXIST && ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode)) return 0;
    return errno == EEXIST ? ENOTDIR : errno;
  }
  // Root making the folder in a player's home makes it the player's, or the player could no
  // longer open it. The folder is made by this call, so nothing else is given away.
  if (const auto owner = ownerOfNewFilesIn(folderOf(name))) {
    if (::lchown(name.constData(), owner->account, owner->group) != 0) return errno;
  }
  // A umask can only take bits away from 0700, and an odd one could leave the owner locked out.
  ::chmod(name.constData(), 0700);
  return 0;
}

std::optional<Owner> ownerOfNewFilesIn(const QByteArray& folder) {
  if (::geteuid() != 0) return std::nullopt;
  struct stat status {};
  if (::stat(folder.constData(), &status) != 0 || status.st_uid == 0) return std::nullopt;
  return Owner{status.st_uid, status.st_gid};
}

bool isReadOnlyByItsOwner(const QByteArray& path) {
  struct stat status {};
  return ::stat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

bool isTemporaryOf(const QByteArray& entry, const QByteArray& fileName) {
  const QByteArray prefix = temporaryPrefix(fileName);
  if (!entry.startsWith(prefix)) return false;
  const QByteArray rest = entry.mid(prefix.size());
  const qsizetype dash = rest.indexOf('-');
  if (dash <= 0 || rest.size() - dash - 1 != kTemporaryRandomDigits) return false;
  for (qsizetype i = 0; i < dash; ++i) {
    if (!isDigit(rest[i])) return false;
  }
  for (qsizetype i = dash + 1; i < rest.size(); ++i) {
    if (!isHexDigit(rest[i])) return false;
  }
  return true;
}

Replaced replaceFile(const QByteArray& folder, const QByteArray& name, const QByteArray& bytes) {
  const QByteArray target = joined(folder, name);
  mode_t mode = 0600;
  std::optional<Owner> owner = ownerOfNewFilesIn(folder);
  struct stat old {};
  if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode)) {
    mode = old.st_mode & 07777;
    owner = Owner{old.st_uid, old.st_gid};
  }

  const QByteArray random =
      QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(kTemporaryRandomDigits, '0');
  const QByteArray temporary = joined(folder, temporaryPrefix(name) + QByteArray::number(::getpid()) + '-' + random);
  int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd < 0) return {errno, std::nullopt};
  const auto failed = [&](int error, std::optional<Owner> notKept = std::nullopt) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.constData());
    return Replaced{error, notKept};
  };
  // The new file is the old one's owner's and in its group, as an editor keeps them: root
  // saving in a player's folder must not make the player's table root's. Whoever cannot give
  // it that owner does not replace the file, which would take it from its owner.
  struct stat made {};
  if (::fstat(fd, &made) != 0) return failed(errno);
  if (owner && (owner->account != made.st_uid || owner->group != made.st_gid)) {
    if (::fchown(fd, owner->account, owner->group) != 0) {
      const int error = errno;
      return failed(error, error == EPERM ? owner : std::nullopt);
    }
  }
  // The folder is private already; a new file is too, so that loosening the folder does not
  // show it. A file that exists keeps the mode its owner gave it (after the owner, which clears
  // the set-id bits).
  if (::fchmod(fd, mode) != 0) return failed(errno);
  if (const int error = writeFully(fd, bytes)) return failed(error);
  if (::fsync(fd) != 0) return failed(errno);
  // A network file system may tell of a failed write only now.
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) return failed(errno);
  if (::rename(temporary.constData(), target.constData()) != 0) return failed(errno);
  syncFolder(folder);
  return {};
}

void removeTemporaryFiles(const QByteArray& folder, const QByteArray& fileName) {
  struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
  };
  const std::unique_ptr<DIR, CloseFolder> entries(::opendir(folder.constData()));
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries.get())) {
    if (!isTemporaryOf(entry->d_name, fileName)) continue;
    const QByteArray path = joined(folder, entry->d_name);
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) {
      ::unlink(path.constData());
    }
  }
}

int renameWithoutReplacing(const QByteArray& source, const QByteArray& target) {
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

void syncFolder(const QByteArray& path) {
  const Descriptor folder(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace platform::file_steps
