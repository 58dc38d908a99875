// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a board shows and runs at a moment, and the rules that must hold between its parts
// whatever has happened: the segment list's shape, the steering, the score, the tick's interval,
// and the state of play read off the segment list, the two timers, the grid and the score panel.
#pragma once

#include <string>

class Tfrmplateau;

namespace reliability {

enum class PlayState { NoGame, CountingDown, Running, Paused, Ending, Over, Closed };

const char* nameOf(PlayState state);

// The state of play of the board, read off its parts and the window shown over it.
PlayState playStateOf(const Tfrmplateau& board);

// Every rule the board breaks, one line each; empty when all hold.
std::string brokenRules(const Tfrmplateau& board);

// Whether the last accepted arrow waits for the tick after next, as it would turn the head
// straight back onto its neck.
bool arrowHeld(const Tfrmplateau& board);

// The tick's interval after `frogs` frogs in a game.
std::uint32_t intervalAfter(int frogs);

}  // namespace reliability
