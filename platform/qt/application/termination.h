// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The end of the program asked from outside: the session ending (SIGTERM), Ctrl+C in the
// terminal (SIGINT), the terminal going away (SIGHUP). Each ends the program as closing it
// would: every loop returns, a window shown over the board included, and the program leaves
// its main loop with status 0, its windows and timers released on the way out.
#pragma once

namespace platform {

// From here on those signals end the application's loops. Call once, after the application
// object exists; the signal itself only wakes the loop, which does the rest.
void quitOnTerminationSignals();

// Ends the process at once with `status`, once its windows are closed and released, when a
// thread of its own is still blocked in the file system (a folder that never answers): the
// static objects' destructors and the exit handlers, which that thread could race, are not run.
// What the program wrote to its standard output and error is flushed first.
[[noreturn]] void endWithoutWaiting(int status);

}  // namespace platform
