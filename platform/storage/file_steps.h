// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The file-system steps of a careful save that need the system's own error code, which Qt's
// file classes do not keep: finding where a file really is, reading a small file without ever
// reading a large one, making the private folders, replacing a file whole through a temporary
// file of the program's own, renaming without replacing, and making a rename durable. Paths are
// bytes, as the system takes them.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <optional>

namespace platform::file_steps {

// The folder a path is in: its part before the last slash ("." for a bare name).
QByteArray folderOf(const QByteArray& path);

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
  QByteArray folder;
  QByteArray name;
  int error = 0;
  QByteArray path() const { return folder + '/' + name; }
};
RealFile realFileOf(const QByteArray& path);

// Reads at most `limit` bytes and one more to see whether the file holds more; never blocks on
// a pipe or a device standing in the file's place.
SmallFile readSmallFile(const QByteArray& path, qint64 limit);

// Makes the folder and its missing parents, each one 0700 as the XDG base directories ask of
// the folders a program makes, and each one, made by root in another account's folder, that
// account's. Returns 0 or errno; ENOTDIR when a file stands in the way.
int makePrivateFolders(const QByteArray& path);

// Who is to own a file the program makes in `folder`: when root makes it in the folder of
// another account (sudo keeps HOME), that account and the folder's group, so that the folder
// stays its owner's to use; none otherwise, the file being the program's as made.
struct Owner {
  uid_t account;
  gid_t group;
};
std::optional<Owner> ownerOfNewFilesIn(const QByteArray& folder);

// Whether the regular file at the path lacks its owner's write bit: the owner's way of saying
// that it is not to be changed, which root, who may write anyway, respects too.
bool isReadOnlyByItsOwner(const QByteArray& path);

// Whether the name is one of the temporary files replaceFile makes for the file `fileName`:
// `.fileName.saving-PID-` and sixteen hexadecimal digits, a name no player picks.
bool isTemporaryOf(const QByteArray& entry, const QByteArray& fileName);

// Replaces the file `name` in `folder` by `bytes`: written to a new temporary file beside it,
// synced, renamed over it, the rename synced; a kill at any moment leaves the old file or the
// new one, whole. The new file takes the old one's owner, group and mode, as an editor keeps
// them; with none, it is 0600 and owned as ownerOfNewFilesIn says. On failure the temporary
// file is removed and the file is as it was.
struct Replaced {
  int error = 0;  // errno; 0 when the file was replaced
  // The old file's owner and group, which the new one could not be given: it was not replaced.
  std::optional<Owner> ownerNotKept;
};
Replaced replaceFile(const QByteArray& folder, const QByteArray& name, const QByteArray& bytes);

// Removes, in `folder`, what saves of `fileName` killed before their rename left: the
// temporary files of replaceFile, regular files of this account. To be called only under the
// file's lock, which every writer of such a file holds while the file has its name.
void removeTemporaryFiles(const QByteArray& folder, const QByteArray& fileName);

// Renames `from` to `to` unless `to` exists. Returns 0, EEXIST when `to` exists, or errno.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to);

// Writes the folder's entries to disk, so that a rename done in it survives a power cut; a file
// system that cannot is left as it is.
void syncFolder(const QByteArray& path);

}  // namespace platform::file_steps
