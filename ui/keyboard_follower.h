// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board following the keyboard: a running game waits while the player is away at another
// program, paused as P pauses it; the keyboard left on no window as one of the program's windows
// closes comes back to the board (or to the topmost modal window); and a window shown over the
// board gives the keyboard back to it only when the player was at the board throughout. It reads
// where the keyboard is from the installed window system, whichever desktop answers.
#pragma once

#include <QObject>
#include <functional>

class QDialog;
class QWidget;

namespace ui {

class KeyboardFollower final : public QObject {
 public:
  // A child of the board. `gameRunning` says whether the snake is moving; `pause` pauses it as P
  // does.
  KeyboardFollower(QWidget& board, std::function<bool()> gameRunning, std::function<void()> pause);

  // The player has turned to another program, or none of the program's windows has the keyboard
  // and the desktop cannot tell where it is.
  bool playerAway() const;
  // A running game pauses while the player is away.
  void pauseWhileAway();
  // The keyboard has left the program's windows, or the desktop's record of it has changed. On no
  // window at all the topmost of the program's windows asks for it: the arrows, P and Esc are the
  // board's. Away, the game waits for the player.
  void followTheKeyboard();
  // Shows the window modally over the board; back at the board afterwards, whatever the desktop
  // does with the focus of a closed window, unless the player was away before or after.
  void showOverBoard(QDialog& window);

 private:
  QWidget& board_;
  std::function<bool()> gameRunning_;
  std::function<void()> pause_;
};

}  // namespace ui
