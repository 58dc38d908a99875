// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether the program holds the keyboard, where it is when the program does not, and showing a
// window without taking it from another application.
#pragma once

#include <functional>

class QObject;
class QWidget;

namespace platform {

// One of the program's windows is the active one.
bool applicationIsActive();

// None of the program's windows has the keyboard, and the window system says it is on no window
// at all: one of the program's windows has just closed and the window manager has handed the
// keyboard to none (weston's XWayland one leaves it there for a second or two).
bool keyboardOnNoWindow();

// The player has turned to another program: the window system says that another program's
// window has the keyboard, or none of the program's windows has it and it is not merely on no
// window. (Qt can go on counting the program active once a window of its own has closed with
// the keyboard; the window manager's record tells.)
bool anotherProgramHasTheKeyboard();

// The window system's record of the keyboard while none of the program's windows has it: on X,
// the window manager's active window and the input focus. Tests put one of their own in its
// place.
class KeyboardRecord {
 public:
  virtual ~KeyboardRecord() = default;
  // The keyboard is on no window (see keyboardOnNoWindow); false where the record cannot tell.
  virtual bool onNoWindow() = 0;
  // Another program's window has the keyboard; false where the record cannot tell.
  virtual bool withAnotherProgram() = 0;
};

// Installs the record the functions above read (nullptr: the window system's own) and returns
// the previous one.
KeyboardRecord* setKeyboardRecord(KeyboardRecord* record);

// Runs `moved`, queued on `context`, whenever the record changes while none of the program's
// windows has the keyboard (it may have gone from no window to another program), for as long
// as `context` lives.
void whenTheKeyboardMoves(QObject& context, std::function<void()> moved);

// The record has changed: runs what whenTheKeyboardMoves was given. The window system's record
// calls it; a record of the tests' own calls it too.
void keyboardMoved();

// Asks the window manager to give the window the keyboard. The program learns that it has it
// only once the window manager has given it (Qt's own request on X counts the window as the
// active one at once, which a window manager that refuses, as weston's XWayland one does,
// leaves untrue).
void askForTheKeyboard(QWidget& window);

// The window, once shown, comes up without being activated and never takes the keyboard: the
// active window stays the one the player is using.
void showWithoutTakingFocus(QWidget& window);

}  // namespace platform
