// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's key presses as virtual-key codes: the code a Windows keyboard layout gives for the same
// key, so that the game's key table holds on every layout.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform {

// The virtual-key code of a key press; 0 for keys the program has no code for. A key of a Latin
// layout counts as the letter it types (P is where the layout puts it: azerty, Dvorak...); a key
// that types a letter of another script (Cyrillic, Greek...) counts, as on Windows, as the letter
// in its place on the US layout. With Num Lock off the keypad gives the arrows; with Num Lock on
// its digits are the keypad's own codes, not the digit row's.
std::uint16_t virtualKeyOf(const QKeyEvent& event);

}  // namespace platform
