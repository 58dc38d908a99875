// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small document kept in one file of the user's, saved as a careful editor saves: atomically,
// under a lock every instance of the program takes, merged with what another instance wrote in
// the meantime, and never over bytes the caller cannot read, which are set aside instead.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "platform/storage/document_messages.h"

namespace platform {

// The file `fileName` in the program's folder `folderName` of the user's data folder:
// $XDG_DATA_HOME/folderName/fileName, by default ~/.local/share/folderName/fileName.
QString userDataFile(const QString& folderName, const QString& fileName);

// The most a document holds. A larger file is no document: it is set aside unread.
inline constexpr qint64 kDocumentSizeLimit = 4096;

// How long a save waits for the lock of another instance, and the age after which a lock whose
// owner cannot be asked (a process on another host sharing the folder) counts as abandoned. A
// lock left by a process of this host that has ended is taken over at once, whatever its age.
struct LockPatience {
  std::chrono::milliseconds wait{5000};
  std::chrono::milliseconds abandonedAfter{3000};
};

// The document at `path`. Besides the file it makes only, while it saves, the lock `path.lock`
// (and Qt's `path.lock.rmlock` while taking over an abandoned one), and the set-aside files
// `path.corrupt-YYYYMMDD-HHMMSS[-N]`. Every error it throws is a platform::Exception whose
// what() is one French sentence naming the file and the reason.
class DocumentFile {
 public:
  // Tells whether the bytes are a document the caller can read.
  using Accept = std::function<bool(const QByteArray& bytes)>;
  // Makes the document to write from the current one, which is none when there is no file or
  // when unreadable bytes were just set aside. Returning none says that the current bytes are
  // unreadable: they are set aside and merge is called again with none. It runs under the lock,
  // which other instances wait for a few seconds at most: it must not wait for the player.
  using Merge = std::function<std::optional<QByteArray>(const std::optional<QByteArray>& current)>;

  struct Loaded {
    std::optional<QByteArray> document;   // the accepted bytes; none when missing or set aside
    std::optional<QString> setAsidePath;  // where unreadable bytes went
  };
  struct Saved {
    QByteArray document;                  // what the file now holds
    std::optional<QString> setAsidePath;  // where unreadable bytes went before the write
  };

  DocumentFile(QString path, DocumentName name, LockPatience patience = {});

  const QString& path() const { return path_; }
  const DocumentName& name() const { return name_; }

  // Reads the document, never more of the file than the limit and one byte; writes nothing
  // when the file is missing or accepted. Bytes `accept` refuses, and a file over the limit,
  // are read again under the lock (so `accept` may be asked twice) and, still unreadable,
  // renamed aside with their bytes intact; `now` (local time) names the set-aside file.
  // Throws EReadError when the file cannot be read (a folder in its place, permission refused),
  // EWriteError when unreadable bytes cannot be set aside.
  Loaded load(const Accept& accept, const QDateTime& now) const;

  // Makes the folders when missing, then, under the lock, reads the file anew, hands its bytes
  // to `merge` and replaces the file atomically with what merge returns (written beside, synced,
  // renamed over), so that a kill at any moment leaves the old document or the new one, whole.
  // Unreadable bytes, and a file over the limit, are set aside first. Leftovers of killed saves
  // named like Qt's temporary files (`path.` and six letters) are removed.
  // Throws EWriteError when the document cannot be written: the file is left as it was (or set
  // aside, when it was unreadable and the write then failed). An exception from merge passes
  // through, the file unchanged. A document over the limit, or none when there is no current
  // one, is the caller's fault: std::logic_error.
  Saved save(const Merge& merge, const QDateTime& now) const;

 private:
  QString path_;
  DocumentName name_;
  LockPatience patience_;
};

}  // namespace platform
