// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the user's data folder is: $XDG_DATA_HOME when it is an absolute path, else
// .local/share in the home folder, the home being $HOME when it is an absolute path to a
// folder, else the account's home in the password database. Never the file system's root, never
// a path relative to wherever the program was started: without any home there is none.
// Paths are the bytes the environment, the password database and the file system hold: a home
// named in Latin-1 is no UTF-8, and decoding it would name another folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// What the data folder is found from; none for an unset variable or an account without a home.
struct DataHomeSources {
  std::optional<QByteArray> xdgDataHome;
  std::optional<QByteArray> home;
  std::optional<QByteArray> accountHome;
  std::function<bool(const QByteArray& path)> isFolder;
};

std::optional<QByteArray> dataHomeFrom(const DataHomeSources& sources);

// The sources of this process: its environment, its account, its file system.
DataHomeSources processDataHomeSources();

// The file `fileName` in the program's folder `folderName` of the user's data folder; none when
// the user has no data folder at all. The two names are the program's own, spelled in UTF-8.
std::optional<QByteArray> userDataFile(const QString& folderName, const QString& fileName);

}  // namespace platform
