// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's whole run: its command line and window system, the application object, the
// program-wide timer backend and error box, then the board window and the message loop until it
// closes. main() is this call; a program built around the game (the benchmarks' instrumented
// one) passes a hook of its own.
#pragma once

#include <functional>

class Tfrmplateau;

namespace ui {

// Called once the board window exists, just before it is first shown.
using BeforeShow = std::function<void(Tfrmplateau& board)>;

// Returns the program's exit status.
int runGame(int argc, char* argv[], const BeforeShow& beforeShow = {});

}  // namespace ui
