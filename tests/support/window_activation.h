// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window system's side of the keyboard for the window tests: another application taking
// it, the keyboard left on no window, and the player coming back to one of the program's
// windows, delivered at once, with the window system's record of where the keyboard is.
#pragma once

class QWidget;

namespace test_support {

// Another application's window becomes the active one: none of the program's windows is.
void activateAnotherApplication();
// Another application's window takes the keyboard, and the window system's record says so, but
// the program is not told that it has lost it (as on X when a window of the program closes
// with the keyboard and the window manager hands it on later).
void anotherApplicationTakesTheKeyboardUntold();
// None of the program's windows is the active one, and the keyboard is on no window at all.
void leaveTheKeyboardOnNoWindow();
// The window system makes the window the active one, as when the player clicks it.
void activateFromWindowSystem(QWidget& window);

}  // namespace test_support
