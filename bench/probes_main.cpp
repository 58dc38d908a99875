// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game as shipped, with the benchmarks' probes installed on its board before it shows.
#include "bench/probes.h"
#include "ui/run_game.h"

int main(int argc, char* argv[]) { return ui::runGame(argc, argv, probes::install); }
