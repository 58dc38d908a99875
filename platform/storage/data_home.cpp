// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/data_home.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <vector>

namespace platform {

namespace {

// An absolute path, cleaned, that is not the root itself: a program makes its folders below it.
std::optional<QString> usable(const std::optional<QString>& path) {
  if (!path || !path->startsWith(QLatin1Char('/'))) return std::nullopt;
  const QString clean = QDir::cleanPath(*path);
  if (clean == QStringLiteral("/")) return std::nullopt;
  return clean;
}

std::optional<QString> variable(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qEnvironmentVariable(name);
}

std::optional<QString> accountHome() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? std::size_t(size) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  for (;;) {
    const int error = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
    return QFile::decodeName(found->pw_dir);
  }
}

}  // namespace

std::optional<QString> dataHomeFrom(const DataHomeSources& sources) {
  // The data folder named outright is made when missing, as the base directories ask.
  if (const auto named = usable(sources.xdgDataHome)) return named;
  // A home is only ever found, never made: its .local/share is made inside it.
  for (const auto& candidate : {sources.home, sources.accountHome}) {
    const auto home = usable(candidate);
    if (home && sources.isFolder(*home)) return *home + QStringLiteral("/.local/share");
  }
  return std::nullopt;
}

DataHomeSources processDataHomeSources() {
  return {variable("XDG_DATA_HOME"), variable("HOME"), accountHome(), [](const QString& path) {
            struct stat status {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
          }};
}

std::optional<QString> userDataFile(const QString& folderName, const QString& fileName) {
  const auto home = dataHomeFrom(processDataHomeSources());
  if (!home) return std::nullopt;
  return *home + QLatin1Char('/') + folderName + QLatin1Char('/') + fileName;
}

}  // namespace platform
