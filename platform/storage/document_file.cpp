// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/document_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/core/errors.h"
#include "platform/storage/accounts.h"
#include "platform/storage/file_steps.h"

namespace platform {

using file_steps::RealFile;
using file_steps::SmallFile;

namespace {

QByteArray lockPathOf(const RealFile& file) { return file.path() + ".lock"; }

// The folder the file named by the path is in, made absolute as the folders to make must be.
QByteArray absoluteFolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash == 0) return "/";
  if (slash > 0 && path.startsWith('/')) return path.left(slash);
  char* here = ::getcwd(nullptr, 0);
  const QByteArray current = here ? QByteArray(here) : QByteArray(".");
  ::free(here);
  return slash < 0 ? current : current + '/' + path.left(slash);
}

[[noreturn]] void throwSaveFailure(const DocumentName& name, const QByteArray& path, const QString& reason) {
  throw EWriteError(saveFailure(name, path, reason).toStdString());
}

[[noreturn]] void throwSetAsideFailure(const DocumentName& name, const QByteArray& path, const QString& reason) {
  throw EWriteError(setAsideFailure(name, path, reason).toStdString());
}

// Renames the file aside as NAME.corrupt-YYYYMMDD-HHMMSS, then -2, -3, ... past the names that
// are taken, in the file's own folder. Returns the new path, or why it could not.
std::pair<QByteArray, QString> renameAside(const RealFile& file, const QDateTime& now) {
  const QByteArray stamped =
      file.path() + ".corrupt-" + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
  constexpr int kMostTries = 1000;
  for (int number = 1; number <= kMostTries; ++number) {
    const QByteArray aside = number == 1 ? stamped : stamped + '-' + QByteArray::number(number);
    const int error = file_steps::renameWithoutReplacing(file.path(), aside);
    if (error == 0) {
      file_steps::syncFolder(file.folder);
      return {aside, QString()};
    }
    if (error != EEXIST) return {QByteArray(), failureReason(error)};
  }
  return {QByteArray(), kAllSetAsideNamesTaken};
}

QByteArray setAside(const DocumentName& name, const QByteArray& path, const RealFile& file, const QDateTime& now) {
  // Read-only by its owner: kept as it is, under its own name too.
  if (file_steps::isReadOnlyByItsOwner(file.path())) throwSetAsideFailure(name, path, kReadOnlyReason);
  const auto [aside, reason] = renameAside(file, now);
  if (aside.isEmpty()) throwSetAsideFailure(name, path, reason);
  return aside;
}

}  // namespace

DocumentFile::DocumentFile(QByteArray path, DocumentName name, LockPatience patience)
    : path_(std::move(path)), name_(std::move(name)), patience_(std::move(patience)) {}

DocumentFile::Loaded DocumentFile::load(const Accept& accept, const QDateTime& now) const {
  // The document, when what was found settles the load: missing, or accepted.
  const auto settled = [&](const SmallFile& found) -> std::optional<Loaded> {
    switch (found.kind) {
      case SmallFile::Kind::Missing:
        return Loaded{};
      case SmallFile::Kind::Read:
        if (accept(found.bytes)) return Loaded{found.bytes, std::nullopt};
        return std::nullopt;
      case SmallFile::Kind::TooLarge:
        return std::nullopt;
      case SmallFile::Kind::Folder:
        throw EReadError(readFailure(name_, path_, failureReason(EISDIR)).toStdString());
      case SmallFile::Kind::NotAFile:
        throw EReadError(readFailure(name_, path_, kNotAFileReason).toStdString());
      case SmallFile::Kind::Failed:
        break;
    }
    throw EReadError(readFailure(name_, path_, failureReason(found.error)).toStdString());
  };

  // Reading needs no lock: a save renames a whole file over the old one, so what is read is one
  // document or the other, never half of each.
  if (auto loaded = settled(file_steps::readSmallFile(path_, kDocumentSizeLimit))) return *loaded;

  // Unreadable. Another instance may have just saved a good document over it, so look again
  // under the lock before setting anything aside; but the program is starting, and a lock that
  // is not free at once is left to the next save, which waits for it as long as a save may.
  const RealFile real = file_steps::realFileOf(path_);
  if (real.error != 0) throwSetAsideFailure(name_, path_, failureReason(real.error));
  const FileLock lock(lockPathOf(real), LockPatience{std::chrono::milliseconds(0), 1, {}});
  if (!lock.taken()) return Loaded{std::nullopt, std::nullopt, true};
  if (auto loaded = settled(file_steps::readSmallFile(real.path(), kDocumentSizeLimit))) return *loaded;
  return Loaded{std::nullopt, setAside(name_, path_, real, now)};
}

DocumentFile::Saved DocumentFile::save(const Merge& merge, const QDateTime& now) const {
  if (const int error = file_steps::makePrivateFolders(absoluteFolderOf(path_))) {
    throwSaveFailure(name_, path_, failureReason(error));
  }
  // Every path to the file takes the lock beside the file itself.
  const RealFile real = file_steps::realFileOf(path_);
  if (real.error != 0) throwSaveFailure(name_, path_, failureReason(real.error));
  const FileLock lock(lockPathOf(real), patience_);
  if (!lock.taken()) throwSaveFailure(name_, path_, lock.reason());
  file_steps::removeTemporaryFiles(real.folder, real.name);
  // Before anything is read or set aside: the owner said the file is to stay as it is.
  if (file_steps::isReadOnlyByItsOwner(real.path())) throwSaveFailure(name_, path_, kReadOnlyReason);

  Saved saved;
  std::optional<QByteArray> document;
  const SmallFile current = file_steps::readSmallFile(real.path(), kDocumentSizeLimit);
  switch (current.kind) {
    case SmallFile::Kind::Missing:
      document = merge(std::nullopt);
      break;
    case SmallFile::Kind::Read:
      document = merge(current.bytes);
      if (!document) {
        saved.setAsidePath = setAside(name_, path_, real, now);
        document = merge(std::nullopt);
      }
      break;
    case SmallFile::Kind::TooLarge:
      saved.setAsidePath = setAside(name_, path_, real, now);
      document = merge(std::nullopt);
      break;
    case SmallFile::Kind::Folder:
      throwSaveFailure(name_, path_, failureReason(EISDIR));
    case SmallFile::Kind::NotAFile:
      throwSaveFailure(name_, path_, kNotAFileReason);
    case SmallFile::Kind::Failed:
      throwSaveFailure(name_, path_, failureReason(current.error));
  }
  if (!document) throw std::logic_error("DocumentFile::save: merge gave no document where there was none to merge");
  if (document->size() > kDocumentSizeLimit) {
    throw std::logic_error("DocumentFile::save: the document is larger than a document file holds");
  }
  if (const auto replaced = file_steps::replaceFile(real.folder, real.name, *document); replaced.error != 0) {
    if (const auto owner = replaced.ownerNotKept) {
      throwSaveFailure(name_, path_,
                       fileOfAnotherAccount(accounts::nameOf(owner->account), accounts::groupNameOf(owner->group)));
    }
    throwSaveFailure(name_, path_, failureReason(replaced.error));
  }
  saved.document = *document;
  return saved;
}

}  // namespace platform
