// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file-system steps of a careful save that need the system's own error code, which Qt's
// file classes do not keep: finding where a file really is, reading a small file without ever
// reading a large one, making the private folders, replacing a file whole through a temporary
// file of the program's own, renaming without replacing, and making a rename durable.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::file_steps {

// What is at a path, read whole when it is a small regular file.
struct SmallFile {
  enum class Kind { Read, Missing, TooLarge, Folder, NotAFile, Failed };
  Kind kind = Kind::Missing;
  QByteArray bytes;  // when Read
  int error = 0;     // errno, when Failed
};

// Where a file really is: its folder with every link in it resolved, and its name there, the
// links at the file's own name followed (to a file that may not exist yet), so that every path
// to one file gives the same place. error is errno when no such place can be found.
struct RealFile {
  QString folder;
  QString name;
  int error = 0;
  QString path() const { return folder + QLatin1Char('/') + name; }
};
RealFile realFileOf(const QString& path);

// Reads at most `limit` bytes and one more to see whether the file holds more; never blocks on
// a pipe or a device standing in the file's place.
SmallFile readSmallFile(const QString& path, qint64 limit);

// Makes the folder and its missing parents, each one 0700 as the XDG base directories ask of
// the folders a program makes. Returns 0 or errno; ENOTDIR when a file stands in the way.
int makePrivateFolders(const QString& path);

// Whether the name is one of the temporary files replaceFile makes for the file `fileName`:
// `.fileName.saving-PID-` and sixteen hexadecimal digits, a name no player picks.
bool isTemporaryOf(const QString& entry, const QString& fileName);

// Replaces the file `name` in `folder` by `bytes`: written to a new temporary file beside it,
// synced, renamed over it, the rename synced; a kill at any moment leaves the old file or the
// new one, whole. The new file takes the old one's permissions, 0600 when there was none.
// Returns 0 or errno; on failure the temporary file is removed and the file is as it was.
int replaceFile(const QString& folder, const QString& name, const QByteArray& bytes);

// Removes, in `folder`, what saves of `fileName` killed before their rename left: the
// temporary files of replaceFile, regular files of this account. To be called only under the
// file's lock, which every writer of such a file holds while the file has its name.
void removeTemporaryFiles(const QString& folder, const QString& fileName);

// Renames `from` to `to` unless `to` exists. Returns 0, EEXIST when `to` exists, or errno.
int renameWithoutReplacing(const QString& from, const QString& to);

// Writes the folder's entries to disk, so that a rename done in it survives a power cut; a file
// system that cannot is left as it is.
void syncFolder(const QString& path);

}  // namespace platform::file_steps
