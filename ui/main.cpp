// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's main block.
#include "ui/run_game.h"

int main(int argc, char* argv[]) { return ui::runGame(argc, argv); }
