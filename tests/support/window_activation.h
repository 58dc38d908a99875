// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system's side of the keyboard for the window tests: another application taking
// it, and the player coming back to one of the program's windows, delivered at once.
#pragma once

class QWidget;

namespace test_support {

// Another application's window becomes the active one: none of the program's windows is.
void activateAnotherApplication();
// The window system makes the window the active one, as when the player clicks it.
void activateFromWindowSystem(QWidget& window);

}  // namespace test_support
