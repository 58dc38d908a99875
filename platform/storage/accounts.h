// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the password and group databases say of an account: its home, as bytes, and the names a
// message gives an account and a group.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform::accounts {

// The account's home folder as the database holds it; none for an account without one.
std::optional<QByteArray> homeOf(uid_t account);

// The account's name, shown readably; its number when the database does not know it.
QString nameOf(uid_t account);
// The group's name, shown readably; its number when the database does not know it.
QString groupNameOf(gid_t group);

}  // namespace platform::accounts
