// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work put off until a window is first on the screen, so that its first paint does not wait for it.
#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Calls `then` once, from the event loop, after the first time `window` (shown, so that it has
// its native window) is exposed and painted; never when the window goes before that.
void afterFirstExposure(QWidget& window, std::function<void()> then);

}  // namespace platform
