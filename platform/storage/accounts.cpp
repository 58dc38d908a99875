// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/storage/accounts.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/storage/document_messages.h"

namespace platform::accounts {

namespace {

// Asks a reentrant lookup with a buffer that grows until the entry fits; none when there is
// no entry. `lookup` fills `found` from the buffer, as getpwuid_r and getgrgid_r do.
template <typename Entry, typename Lookup>
std::optional<Entry> lookUp(long suggested, Lookup lookup, std::vector<char>& buffer) {
  buffer.resize(suggested > 0 ? std::size_t(suggested) : 16384);
  Entry entry{};
  Entry* found = nullptr;
  for (;;) {
    const int error = lookup(&entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || found == nullptr) return std::nullopt;
    return entry;
  }
}

std::optional<QByteArray> accountField(uid_t account, char* passwd::*field) {
  std::vector<char> buffer;
  const auto entry = lookUp<passwd>(
      ::sysconf(_SC_GETPW_R_SIZE_MAX),
      [account](passwd* into, char* room, std::size_t size, passwd** found) {
        return ::getpwuid_r(account, into, room, size, found);
      },
      buffer);
  if (!entry || (*entry).*field == nullptr) return std::nullopt;
  return QByteArray((*entry).*field);
}

}  // namespace

std::optional<QByteArray> homeOf(uid_t account) { return accountField(account, &passwd::pw_dir); }

QString nameOf(uid_t account) {
  const auto name = accountField(account, &passwd::pw_name);
  return name ? readableText(*name) : QString::number(account);
}

QString groupNameOf(gid_t group) {
  std::vector<char> buffer;
  const auto entry = lookUp<struct group>(
      ::sysconf(_SC_GETGR_R_SIZE_MAX),
      [group](struct group* into, char* room, std::size_t size, struct group** found) {
        return ::getgrgid_r(group, into, room, size, found);
      },
      buffer);
  if (!entry || entry->gr_name == nullptr) return QString::number(group);
  return readableText(QByteArray(entry->gr_name));
}

}  // namespace platform::accounts
