// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the program holds the keyboard, and showing a window without taking it from another
// application.
#pragma once

class QWidget;

namespace platform {

// One of the program's windows is the active one.
bool applicationIsActive();

// The window, once shown, comes up without being activated and never takes the keyboard: the
// active window stays the one the player is using.
void showWithoutTakingFocus(QWidget& window);

}  // namespace platform
