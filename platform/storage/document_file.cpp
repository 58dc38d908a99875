// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/document_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "platform/core/errors.h"
#include "platform/storage/file_steps.h"

namespace platform {

using file_steps::SmallFile;

namespace {

// Qt's temporary files are the file's name, a dot and six random letters (QTemporaryFileName):
// the shape of what QSaveFile leaves behind when its process is killed between naming its
// temporary file and renaming it over the document.
constexpr int kTemporarySuffixLength = 6;

QString lockPathOf(const QString& path) { return path + QStringLiteral(".lock"); }
QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

[[noreturn]] void throwSaveFailure(const DocumentName& name, const QString& path, const QString& reason) {
  throw EWriteError(saveFailure(name, path, reason).toStdString());
}

[[noreturn]] void throwSetAsideFailure(const DocumentName& name, const QString& path, const QString& reason) {
  throw EWriteError(setAsideFailure(name, path, reason).toStdString());
}

// The reason for a failed step of Qt's: the system's error when the step left one, else what
// Qt's own code says.
QString reasonOf(int error, QFileDevice::FileError qtError) {
  if (error != 0) return failureReason(error);
  switch (qtError) {
    case QFileDevice::ResourceError:
      return failureReason(ENOSPC);
    case QFileDevice::PermissionsError:
      return failureReason(EACCES);
    case QFileDevice::RenameError:
      return QStringLiteral("le fichier n'a pas pu être remplacé");
    case QFileDevice::OpenError:
      return QStringLiteral("le fichier n'a pas pu être créé");
    default:
      return QStringLiteral("erreur d'écriture");
  }
}

// Takes the document's lock; the reason when it cannot be had within the patience's wait.
std::optional<QString> takeLock(QLockFile& lock, const LockPatience& patience) {
  lock.setStaleLockTime(patience.abandonedAfter);
  errno = 0;
  if (lock.tryLock(patience.wait)) return std::nullopt;
  const int error = errno;
  switch (lock.error()) {
    case QLockFile::LockFailedError:
      return kLockedReason;
    case QLockFile::PermissionError:
      return failureReason(error == EROFS ? EROFS : EACCES);
    default:
      return reasonOf(error, QFileDevice::UnspecifiedError);
  }
}

// Removes what killed saves left: QSaveFile's named temporary file, and the lock Qt takes
// while it takes over an abandoned lock. Under the document's lock neither belongs to a live
// save: every save of the document holds that lock while its temporary file has a name.
void removeLeftovers(const QString& path, const LockPatience& patience) {
  const QFileInfo file(path);
  const QString prefix = file.fileName() + QLatin1Char('.');
  const QDir folder = file.dir();
  const QFileInfoList candidates =
      folder.entryInfoList({prefix + QString(kTemporarySuffixLength, QLatin1Char('?'))},
                           QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive);
  for (const QFileInfo& candidate : candidates) {
    const QString suffix = candidate.fileName().mid(prefix.size());
    const bool lettersOnly = std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
      return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
    if (lettersOnly) QFile::remove(candidate.filePath());
  }

  const QString takeOverLock = lockPathOf(path) + QStringLiteral(".rmlock");
  if (QFileInfo::exists(takeOverLock)) {
    // Taken, it was abandoned: unlocking removes it. Held by a live instance, it stays.
    QLockFile abandoned(takeOverLock);
    abandoned.setStaleLockTime(patience.abandonedAfter);
    if (abandoned.tryLock(0)) abandoned.unlock();
  }
}

// Renames the file aside as path.corrupt-YYYYMMDD-HHMMSS, then -2, -3, ... past the names that
// are taken. Returns the new path, or the system's error.
std::pair<QString, int> renameAside(const QString& path, const QDateTime& now) {
  const QString stamped =
      path + QStringLiteral(".corrupt-") + now.toLocalTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  constexpr int kMostTries = 1000;
  for (int number = 1; number <= kMostTries; ++number) {
    const QString aside = number == 1 ? stamped : stamped + QLatin1Char('-') + QString::number(number);
    const int error = file_steps::renameWithoutReplacing(path, aside);
    if (error == 0) {
      file_steps::syncFolder(folderOf(path));
      return {aside, 0};
    }
    if (error != EEXIST) return {QString(), error};
  }
  return {QString(), EEXIST};
}

QString setAside(const DocumentName& name, const QString& path, const QDateTime& now) {
  const auto [aside, error] = renameAside(path, now);
  if (error != 0) throwSetAsideFailure(name, path, failureReason(error));
  return aside;
}

// Written beside, synced, renamed over, then the rename itself synced.
void writeAtomically(const DocumentName& name, const QString& path, const QByteArray& document) {
  const bool isNew = !QFileInfo::exists(path);
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) throwSaveFailure(name, path, reasonOf(errno, file.error()));
  // The folder is private already; the file follows, so that loosening the folder does not
  // show it. A file that exists keeps the mode its owner gave it (QSaveFile copies it).
  if (isNew) file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  errno = 0;
  if (file.write(document) != document.size() || !file.flush()) {
    throwSaveFailure(name, path, reasonOf(errno, file.error()));
  }
  errno = 0;
  if (!file.commit()) throwSaveFailure(name, path, reasonOf(errno, file.error()));
  file_steps::syncFolder(folderOf(path));
}

}  // namespace

QString userDataFile(const QString& folderName, const QString& fileName) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + folderName +
         QLatin1Char('/') + fileName;
}

DocumentFile::DocumentFile(QString path, DocumentName name, LockPatience patience)
    : path_(std::move(path)), name_(std::move(name)), patience_(patience) {}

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
  // under the lock before setting anything aside.
  QLockFile lock(lockPathOf(path_));
  if (const auto reason = takeLock(lock, patience_)) throwSetAsideFailure(name_, path_, *reason);
  if (auto loaded = settled(file_steps::readSmallFile(path_, kDocumentSizeLimit))) return *loaded;
  return Loaded{std::nullopt, setAside(name_, path_, now)};
}

DocumentFile::Saved DocumentFile::save(const Merge& merge, const QDateTime& now) const {
  if (const int error = file_steps::makePrivateFolders(folderOf(path_))) {
    throwSaveFailure(name_, path_, failureReason(error));
  }
  QLockFile lock(lockPathOf(path_));
  if (const auto reason = takeLock(lock, patience_)) throwSaveFailure(name_, path_, *reason);
  removeLeftovers(path_, patience_);

  Saved saved;
  std::optional<QByteArray> document;
  const SmallFile current = file_steps::readSmallFile(path_, kDocumentSizeLimit);
  switch (current.kind) {
    case SmallFile::Kind::Missing:
      document = merge(std::nullopt);
      break;
    case SmallFile::Kind::Read:
      document = merge(current.bytes);
      if (!document) {
        saved.setAsidePath = setAside(name_, path_, now);
        document = merge(std::nullopt);
      }
      break;
    case SmallFile::Kind::TooLarge:
      saved.setAsidePath = setAside(name_, path_, now);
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
  writeAtomically(name_, path_, *document);
  saved.document = *document;
  return saved;
}

}  // namespace platform
