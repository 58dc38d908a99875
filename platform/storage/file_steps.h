// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file-system steps of a careful save that need the system's own error code, which Qt's
// file classes do not keep: reading a small file without ever reading a large one, making the
// private folders, renaming without replacing, and making a rename durable.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform::file_steps {

// What is at a path, read whole when it is a small regular file.
struct SmallFile {
  enum class Kind { Read, Missing, TooLarge, Folder, NotAFile, Failed };
  Kind kind = Kind::Missing;
  QByteArray bytes;  // when Read
  int error = 0;     // errno, when Failed
};

// Reads at most `limit` bytes and one more to see whether the file holds more; never blocks on
// a pipe or a device standing in the file's place.
SmallFile readSmallFile(const QString& path, qint64 limit);

// Makes the folder and its missing parents, each one 0700 as the XDG base directories ask of
// the folders a program makes. Returns 0 or errno; ENOTDIR when a file stands in the way.
int makePrivateFolders(const QString& path);

// Renames `from` to `to` unless `to` exists. Returns 0, EEXIST when `to` exists, or errno.
int renameWithoutReplacing(const QString& from, const QString& to);

// Writes the folder's entries to disk, so that a rename done in it survives a power cut; a file
// system that cannot is left as it is.
void syncFolder(const QString& path);

}  // namespace platform::file_steps
