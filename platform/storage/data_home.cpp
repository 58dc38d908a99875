// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/data_home.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QList>
#include <cstdlib>

#include "platform/storage/accounts.h"

namespace platform {

namespace {

// The absolute path without empty, "." and ".." steps, as QDir::cleanPath would make it, but on
// the bytes themselves. ".." above the root stays at the root, as the system takes it.
QByteArray cleanAbsolute(const QByteArray& path) {
  QList<QByteArray> steps;
  for (const QByteArray& step : path.split('/')) {
    if (step.isEmpty() || step == ".") continue;
    if (step == "..") {
      if (!steps.isEmpty()) steps.removeLast();
      continue;
    }
    steps << step;
  }
  return '/' + steps.join('/');
}

// An absolute path, cleaned, that is not the root itself: a program makes its folders below it.
std::optional<QByteArray> usable(const std::optional<QByteArray>& path) {
  if (!path || !path->startsWith('/')) return std::nullopt;
  const QByteArray clean = cleanAbsolute(*path);
  if (clean == "/") return std::nullopt;
  return clean;
}

// The variable's bytes as the environment holds them.
std::optional<QByteArray> variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return QByteArray(value);
}

}  // namespace

std::optional<QByteArray> dataHomeFrom(const DataHomeSources& sources) {
  // The data folder named outright is made when missing, as the base directories ask.
  if (const auto named = usable(sources.xdgDataHome)) return named;
  // A home is only ever found, never made: its .local/share is made inside it.
  for (const auto& candidate : {sources.home, sources.accountHome}) {
    const auto home = usable(candidate);
    if (home && sources.isFolder(*home)) return *home + "/.local/share";
  }
  return std::nullopt;
}

DataHomeSources processDataHomeSources() {
  return {variable("XDG_DATA_HOME"), variable("HOME"), accounts::homeOf(::geteuid()), [](const QByteArray& path) {
            struct stat status {};
            return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
          }};
}

std::optional<QByteArray> userDataFile(const QString& folderName, const QString& fileName) {
  const auto home = dataHomeFrom(processDataHomeSources());
  if (!home) return std::nullopt;
  return *home + '/' + folderName.toUtf8() + '/' + fileName.toUtf8();
}

}  // namespace platform
