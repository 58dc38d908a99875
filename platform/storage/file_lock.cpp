// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "platform/storage/accounts.h"
#include "platform/storage/document_messages.h"
#include "platform/storage/file_steps.h"

namespace platform {

namespace {

// What stands at the lock's path when it is not a regular file, in the player's words.
QString kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return QStringLiteral("un lien symbolique");
  if (S_ISDIR(mode)) return QStringLiteral("un dossier");
  if (S_ISFIFO(mode)) return QStringLiteral("un tube nommé");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("un périphérique");
  if (S_ISSOCK(mode)) return QStringLiteral("une prise de communication");
  return QStringLiteral("un fichier d'un genre inconnu");
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a lock file of this owner is the program's: one of another account could be held by
// it for ever, except the folder's owner's, who could as well replace the lock file or the
// table itself.
bool isOurs(uid_t owner, const QByteArray& path) {
  if (owner == ::geteuid()) return true;
  struct stat folder {};
  return ::stat(file_steps::folderOf(path).constData(), &folder) == 0 && folder.st_uid == owner;
}

// A lock of the whole file held by the open file description: it goes with the last descriptor
// of it, that is with the process, and two opens of one process exclude each other. A kernel
// older than such locks (before Linux 3.15) gets flock, which behaves the same here.
int lockWhole(int fd) {
  struct flock whole {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &whole) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EINVAL) return errno == EACCES ? EAGAIN : errno;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? EAGAIN : errno;
  }
}

}  // namespace

FileLock::FileLock(const QByteArray& path, const LockPatience& patience) {
  const int tries = std::max(patience.tries, 1);
  const auto step = tries > 1 ? patience.wait / (tries - 1) : std::chrono::milliseconds(0);
  for (int attempt = 1;; ++attempt) {
    outcome_ = tryOnce(path);
    if (outcome_ != Outcome::Held || attempt >= tries) break;
    if (patience.pause) {
      patience.pause(step);
    } else {
      std::this_thread::sleep_for(step);
    }
  }
  if (outcome_ == Outcome::Held) reason_ = kLockedReason;
}

FileLock::~FileLock() {
  // Closing the last descriptor of the description drops the lock. The lock file stays: removing
  // it would let a waiting instance lock the removed file while a third one locks a new one.
  if (fd_ >= 0) ::close(fd_);
}

FileLock::Outcome FileLock::tryOnce(const QByteArray& path) {
  // A few rounds at most: only when the lock file is replaced between the open and the lock.
  for (int round = 0; round < 8; ++round) {
    struct stat atPath {};
    const bool existed = ::lstat(path.constData(), &atPath) == 0;
    if (existed) {
      if (!S_ISREG(atPath.st_mode)) {
        reason_ = lockNotOurs(path, kindOf(atPath.st_mode));
        return Outcome::NotOurs;
      }
    } else if (errno != ENOENT) {
      reason_ = failureReason(errno);
      return Outcome::Failed;
    }
    // Never follows a link, never waits for a pipe's other end, never becomes a terminal's.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0) {
      const int error = errno;
      if ((error == EACCES || error == EPERM) && existed) {
        // The lock file is there and is what stops the save, not the folder: one of another
        // account's whose mode keeps this one out (0600, 0644), or one of ours made read-only.
        if (atPath.st_uid != ::geteuid()) {
          reason_ = lockOfAnotherAccount(path, accounts::nameOf(atPath.st_uid));
          return Outcome::NotOurs;
        }
        reason_ = lockNotOpened(path, failureReason(error));
        return Outcome::Failed;
      }
      if (error == ELOOP) {
        reason_ = lockNotOurs(path, kindOf(S_IFLNK));
      } else if (error == EISDIR) {
        reason_ = lockNotOurs(path, kindOf(S_IFDIR));
      } else if (error == ENXIO || error == ENODEV) {
        reason_ = lockNotOurs(path, kindOf(S_IFCHR));
      } else {
        reason_ = failureReason(error);
        return Outcome::Failed;
      }
      return Outcome::NotOurs;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
      reason_ = failureReason(errno);
      ::close(fd);
      return Outcome::Failed;
    }
    if (!S_ISREG(opened.st_mode)) {
      reason_ = lockNotOurs(path, kindOf(opened.st_mode));
      ::close(fd);
      return Outcome::NotOurs;
    }
    // Made just now by root in a player's folder: the player's, for the player's own saves.
    if (!existed && opened.st_uid == ::geteuid()) {
      if (const auto owner = file_steps::ownerOfNewFilesIn(file_steps::folderOf(path))) {
        if (::fchown(fd, owner->account, owner->group) == 0) {
          opened.st_uid = owner->account;
        }
      }
    }
    if (!isOurs(opened.st_uid, path)) {
      reason_ = lockOfAnotherAccount(path, accounts::nameOf(opened.st_uid));
      ::close(fd);
      return Outcome::NotOurs;
    }
    if (const int error = lockWhole(fd)) {
      ::close(fd);
      if (error == EAGAIN) return Outcome::Held;
      reason_ = error == ENOLCK ? kNoLocksReason : failureReason(error);
      return Outcome::Failed;
    }
    // What is locked must be what is at the path now; a lock file removed or replaced meanwhile
    // (by hand, or by an older version of the program) locks nothing anyone else sees.
    struct stat now {};
    if (::lstat(path.constData(), &now) == 0 && sameFile(now, opened)) {
      fd_ = fd;
      return Outcome::Taken;
    }
    ::close(fd);
  }
  reason_ = kLockedReason;
  return Outcome::Held;
}

}  // namespace platform
