// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows that are moments of the board's, the countdown and GAME OVER, asked of the desktop
// to stand in no task bar, before they show; the board and its dialogs stand there.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "tests/ui/board_window_fixture.h"

namespace ui::testing {
namespace {

using TaskBarTest = BoardTest;

TEST_F(TaskBarTest, TheCountdownAndGameOverAreKeptOutOfTaskBarsBeforeTheyShow) {
  bool countdownKeptOutBeforeShowing = false;
  test_support::At duringCountdown(clock, 100, [&] {
    const QWidget* countdown = QApplication::activeModalWidget();
    ASSERT_NE(countdown, nullptr);
    countdownKeptOutBeforeShowing = desktop.keptOutOfTaskBars == std::vector<std::string>{"frmDepart"};
  });
  startGame();
  EXPECT_TRUE(countdownKeptOutBeforeShowing);
  frogAside();
  test_support::At helpUp(clock, 100, [] { QApplication::activeModalWidget()->close(); });
  action("Aide1").trigger();
  clock.advance(3200 + 2000);  // to the wall, and the game-over window come and gone
  ASSERT_TRUE(grid().isHidden());
  EXPECT_EQ(desktop.keptOutOfTaskBars, (std::vector<std::string>{"frmDepart", "frmGameOver"}));
}

}  // namespace
}  // namespace ui::testing
