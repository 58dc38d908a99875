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

#include "platform/storage/data_home.h"
#include "platform/storage/document_messages.h"
#include "platform/storage/file_lock.h"

namespace platform {

// The most a document holds. A larger file is no document: it is set aside unread.
inline constexpr qint64 kDocumentSizeLimit = 4096;

// The document at `path`, which may be a link: what is read, locked, set aside and replaced is
// the file the link leads to, in its own folder, so that every path to one file shares its
// lock. Besides the file it makes, beside the real file, only the lock file `scores.lock` (for
// a file `scores`; empty, kept from one save to the next), the set-aside files
// `scores.corrupt-YYYYMMDD-HHMMSS[-N]`, and, for the moment of a save, the temporary file
// `.scores.saving-PID-RANDOM`; it removes nothing else. Every error it throws is a
// platform::Exception whose what() is one French sentence naming the file and the reason.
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
    std::optional<QByteArray> document;      // the accepted bytes; none when missing or unreadable
    std::optional<QByteArray> setAsidePath;  // where unreadable bytes went
    // Unreadable bytes left in place, the lock not free at once: the next save sets them aside.
    bool unreadableLeft = false;
  };
  struct Saved {
    QByteArray document;                     // what the file now holds
    std::optional<QByteArray> setAsidePath;  // where unreadable bytes went before the write
  };

  // The path is bytes, as the file system names the file.
  DocumentFile(QByteArray path, DocumentName name, LockPatience patience = {});

  const QByteArray& path() const { return path_; }
  const DocumentName& name() const { return name_; }

  // Reads the document without the lock, never more of the file than the limit and one byte;
  // writes nothing when the file is missing or accepted. Bytes `accept` refuses, and a file
  // over the limit, are read again under the lock (so `accept` may be asked twice) and, still
  // unreadable, renamed aside with their bytes intact; `now` (local time) names the set-aside
  // file. It never waits: when the lock is not free at once (held, or something else at its
  // path), the bytes stay where they are for the next save (unreadableLeft).
  // Throws EReadError when the file cannot be read (a folder in its place, permission refused),
  // EWriteError when unreadable bytes cannot be set aside.
  Loaded load(const Accept& accept, const QDateTime& now) const;

  // Makes the folders when missing, then, under the lock, reads the file anew, hands its bytes
  // to `merge` and replaces the file atomically with what merge returns (written beside, synced,
  // renamed over), so that a kill at any moment leaves the old document or the new one, whole.
  // The new file keeps the old one's owner, group and mode; a file its owner made read-only,
  // and one whose owner the program cannot give the new file, are not replaced.
  // Unreadable bytes, and a file over the limit, are set aside first. The temporary files of
  // killed saves are removed: under the lock, none belongs to a live save.
  // The lock is waited for as the patience says, and only while a live process holds it.
  // Throws EWriteError when the document cannot be written: the file is left as it was (or set
  // aside, when it was unreadable and the write then failed). An exception from merge passes
  // through, the file unchanged. A document over the limit, or none when there is no current
  // one, is the caller's fault: std::logic_error.
  Saved save(const Merge& merge, const QDateTime& now) const;

 private:
  QByteArray path_;
  DocumentName name_;
  LockPatience patience_;
};

}  // namespace platform
