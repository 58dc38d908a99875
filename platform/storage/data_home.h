// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the user's data folder is: $XDG_DATA_HOME when it is an absolute path, else
// .local/share in the home folder, the home being $HOME when it is an absolute path to a
// folder, else the account's home in the password database. Never the file system's root, never
// a path relative to wherever the program was started: without any home there is none.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace platform {

// What the data folder is found from; none for an unset variable or an account without a home.
struct DataHomeSources {
  std::optional<QString> xdgDataHome;
  std::optional<QString> home;
  std::optional<QString> accountHome;
  std::function<bool(const QString& path)> isFolder;
};

std::optional<QString> dataHomeFrom(const DataHomeSources& sources);

// The sources of this process: its environment, its account, its file system.
DataHomeSources processDataHomeSources();

// The file `fileName` in the program's folder `folderName` of the user's data folder; none when
// the user has no data folder at all.
std::optional<QString> userDataFile(const QString& folderName, const QString& fileName);

}  // namespace platform
