// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Work put off until a window is first on the screen, so that its first frame does not wait for it.
#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Calls `then` once, from the event loop, after `widget` has been painted for the first time (the
// frame that holds it handed to the window system by then); never when the widget goes before
// that. Whoever else watches the widget's paint still sees it.
void afterFirstPaint(QWidget& widget, std::function<void()> then);

}  // namespace platform
