// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name of the account the program runs under.
#pragma once

#include <string>

namespace platform {

// The account's login name as the system's user database has it, else as the environment
// ($LOGNAME, $USER) says; empty when neither knows.
std::string loginName();

}  // namespace platform
