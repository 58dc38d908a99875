// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/probes.h"

#include <QAction>
#include <QTimer>
#include <cstdlib>

#include "game/constants.h"
#include "platform/core/key_codes.h"
#include "ui/ufrmplateau.h"

namespace probes {

namespace {

// Round the square of columns and rows 4 to 15, clockwise, from the starting snake's row: the
// frog, put in the middle, is never met.
void steerRoundTheLoop(game::BoardGame& game) {
  const game::TSnake& head = *game.Segments->front();
  if (game.DirCol == 1 && head.Col == 15) game.FormKeyDown(platform::kKeyDown);
  if (game.DirRow == 1 && head.Row == 15) game.FormKeyDown(platform::kKeyLeft);
  if (game.DirCol == -1 && head.Col == 4) game.FormKeyDown(platform::kKeyUp);
  if (game.DirRow == -1 && head.Row == 4) game.FormKeyDown(platform::kKeyRight);
}

}  // namespace

void install(Tfrmplateau& board) {
  new FirstPaint(board);
  if (const char* wait = std::getenv("SERPENT_PROBE_COUNTDOWN")) {
    const int waitMs = std::atoi(wait);
    QTimer::singleShot(waitMs, &board, [&board] {
      new FirstOtherWindowPaint(board);
      stamp("new-game");
      board.findChild<QAction*>("Nouveau1")->trigger();
    });
  }
  std::vector<TickPhase> phases = tickPhases();
  if (phases.empty()) return;

  game::BoardGame& game = board.Game();
  auto* run = new TickRun(board, std::move(phases),
                          [&game](std::uint32_t interval) { game.TimerSnake.SetInterval(interval); });
  // The game's own tick between the two stamps; the handler is as small as the game's, so that
  // the timer's copy of it allocates nothing either.
  game.TimerSnake.SetOnTimer([run, &game] {
    run->beginTick();
    steerRoundTheLoop(game);
    game.TimerSnakeTimer();
    run->endTick();
  });
  QTimer::singleShot(0, &board, [&board, &game, run] {
    board.findChild<QAction*>("Nouveau1")->trigger();  // returns when the countdown has closed
    game.FrogCol = 10;
    game.FrogRow = 10;
    game.TimerSnake.SetInterval(run->firstInterval());
  });
}

}  // namespace probes
