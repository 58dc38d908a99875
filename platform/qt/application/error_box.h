// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's error handler: a message box with the error's text, the same line on standard
// error, after which the program goes on.
#pragma once

#include <QString>

namespace platform {

// The boxes carry the program's name as their title.
void installMessageBoxErrorHandler(const QString& title);

}  // namespace platform
