// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board and the keyboard going to another application and back: a running game pauses as P
// would and waits for P, and no window of the game takes the keyboard back by itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/core/key_codes.h"
#include "tests/ui/board_window_fixture.h"

namespace ui::testing {

using test_support::At;
namespace {

class BoardFocusTest : public BoardTest {
 protected:
  // Another application takes the keyboard, and the program's loop handles what follows.
  void turnAway() {
    desktop.activateAnotherApplication();
    QCoreApplication::processEvents();
  }
  bool running() { return game().TimerSnake.Enabled(); }
  bool paused() { return !game().TimerSnake.Enabled() && game().TimerPause.Enabled(); }
  bool pauseShown() { return !part("LaPause").isHidden(); }
  // Whether none of the program's windows is the active one, once the window system's answers
  // to whatever the program asked are in.
  static bool keyboardElsewhere() {
    QCoreApplication::processEvents();
    return QGuiApplication::focusWindow() == nullptr &&
           QGuiApplication::applicationState() != Qt::ApplicationActive;
  }
};

TEST_F(BoardFocusTest, AnotherApplicationTakingTheKeyboardPausesARunningGameUntilP) {
  startGame();
  frogAside();
  clock.advance(1000);
  const int column = headColumn();

  turnAway();
  EXPECT_TRUE(paused());
  EXPECT_FALSE(pauseShown()) << "the label first shows a second later, as after P";
  clock.advance(1000);
  EXPECT_TRUE(pauseShown());
  clock.advance(3000);
  EXPECT_EQ(headColumn(), column);

  // Coming back is not enough: the player resumes with P.
  desktop.activateFromWindowSystem(board);
  ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
  clock.advance(2000);
  EXPECT_TRUE(paused());
  EXPECT_EQ(headColumn(), column);
  pressOnBoard(Qt::Key_P);
  EXPECT_TRUE(running());
  EXPECT_FALSE(pauseShown());
  clock.advance(200);
  EXPECT_EQ(headColumn(), column + 1);
  EXPECT_TRUE(reported.empty());
}

TEST_F(BoardFocusTest, WithNoGameRunningGoingAwayAndBackChangesNothing) {
  const auto awayAndBack = [&](const char* when) {
    SCOPED_TRACE(when);
    const bool wasRunning = game().TimerSnake.Enabled();
    const bool wasBlinking = game().TimerPause.Enabled();
    turnAway();
    clock.advance(500);
    desktop.activateFromWindowSystem(board);
    EXPECT_EQ(game().TimerSnake.Enabled(), wasRunning);
    EXPECT_EQ(game().TimerPause.Enabled(), wasBlinking);
  };
  awayAndBack("before the first game");
  EXPECT_EQ(game().Segments, nullptr);

  startGame();
  frogAside();
  pressOnBoard(Qt::Key_P);
  awayAndBack("paused");  // a second P would have resumed it
  EXPECT_TRUE(paused());

  pressOnBoard(Qt::Key_P);
  clock.advance(3200 + 2000);  // to the wall, and the game-over window come and gone
  ASSERT_TRUE(grid().isHidden());
  awayAndBack("after the game over");
  EXPECT_FALSE(running());
}

// The help and about windows are the program's own: they leave the game running behind them,
// and the keyboard going from them to another application pauses it like from the board.
TEST_F(BoardFocusTest, AWindowClosedWhileAnotherApplicationHasTheKeyboardLeavesItThere) {
  for (const char* entry : {"Aide1", "APropos1"}) {
    SCOPED_TRACE(entry);
    startGame();
    frogAside();
    At away(clock, 500, [&] {
      EXPECT_TRUE(running()) << "the window over the board paused the game";
      turnAway();
      EXPECT_TRUE(paused());
    });
    At closeIt(clock, 1000, [] { QApplication::activeModalWidget()->close(); });
    action(entry).trigger();
    EXPECT_TRUE(keyboardElsewhere()) << "the board took the keyboard back";
    EXPECT_TRUE(paused());
    desktop.activateFromWindowSystem(board);
    pressOnBoard(Qt::Key_P);
    EXPECT_TRUE(running());
  }
}

// Between two of the game's windows the keyboard can be on no window at all, for as long as the
// window manager likes (weston's XWayland one leaves it there a second or two after a window
// closes): no pause, and the board takes the keyboard. Another application taking it meanwhile
// is turning away.
TEST_F(BoardFocusTest, TheKeyboardLeftOnNoWindowAsAWindowOfTheGameClosesComesBackToTheBoard) {
  const auto closeAndLeaveItOnNoWindow = [this] {
    QApplication::activeModalWidget()->close();
    desktop.leaveTheKeyboardOnNoWindow();
  };
  const auto keyboardOnTheBoard = [&] {
    QCoreApplication::processEvents();
    return QGuiApplication::focusWindow() == board.windowHandle() &&
           QGuiApplication::applicationState() == Qt::ApplicationActive;
  };
  struct Case {
    const char* window;
    std::function<void()> showAndClose;  // the game running afterwards
  };
  const Case cases[] = {
      {"the countdown",
       [&] {
         startGame();
         desktop.leaveTheKeyboardOnNoWindow();
       }},
      {"help",
       [&] {
         At closeIt(clock, 500, closeAndLeaveItOnNoWindow);
         action("Aide1").trigger();
       }},
      {"about",
       [&] {
         At closeIt(clock, 500, closeAndLeaveItOnNoWindow);
         action("APropos1").trigger();
       }},
  };
  startGame();
  frogAside();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.window);
    each.showAndClose();
    EXPECT_TRUE(keyboardOnTheBoard());
    EXPECT_TRUE(running()) << "the keyboard on no window paused the game";
    frogAside();
  }

  SCOPED_TRACE("GAME OVER");
  clock.advance(3200 + 2000);  // to the wall, and the game-over window come and gone
  ASSERT_TRUE(grid().isHidden());
  desktop.leaveTheKeyboardOnNoWindow();
  EXPECT_TRUE(keyboardOnTheBoard());
  EXPECT_TRUE(reported.empty());
}

TEST_F(BoardFocusTest, AnotherApplicationTakingTheKeyboardFromNoWindowPausesTheGameWithoutTakingItBack) {
  startGame();
  frogAside();
  // The player clicks another application before the window manager hands the keyboard on.
  desktop.leaveTheKeyboardOnNoWindow();
  turnAway();
  EXPECT_TRUE(keyboardElsewhere()) << "the board took the keyboard from the other application";
  EXPECT_TRUE(paused());
}

// Qt can go on counting the program active after one of its windows has closed with the
// keyboard; the window system's record shows another application taking it.
TEST_F(BoardFocusTest, AnotherApplicationTakingTheKeyboardUnbeknownToQtPausesTheGame) {
  startGame();
  frogAside();
  const int column = headColumn();
  desktop.anotherApplicationTakesTheKeyboardUntold();
  QCoreApplication::processEvents();
  EXPECT_TRUE(paused());
  clock.advance(2000);
  EXPECT_EQ(headColumn(), column);
  desktop.activateFromWindowSystem(board);
  pressOnBoard(Qt::Key_P);
  EXPECT_TRUE(running());
}

TEST_F(BoardFocusTest, AGameEndingWhileAwayShowsGameOverWithoutTakingTheKeyboard) {
  for (const bool away : {false, true}) {
    SCOPED_TRACE(away ? "away" : "at the board");
    // The player turns away during the countdown: the game begins paused, without taking the
    // keyboard back. Should it run on all the same (resumed by the program's own P), it ends
    // away from the player.
    std::unique_ptr<At> duringCountdown;
    if (away) duringCountdown = std::make_unique<At>(clock, 1500, [this] { turnAway(); });
    startGame();
    if (away) {
      EXPECT_TRUE(keyboardElsewhere()) << "the board took the keyboard back after the countdown";
      EXPECT_TRUE(paused()) << "the game began while the player was away";
      game().FormKeyDown(platform::kKeyP);
    }
    ASSERT_TRUE(running());
    frogAside();

    bool gameOverSeen = false;
    At atTheWall(clock, 3200 + 1, [&] {  // the head left the board a millisecond ago
      QWidget* window = QApplication::activeModalWidget();
      ASSERT_NE(window, nullptr);
      ASSERT_EQ(window->objectName(), "frmGameOver");
      gameOverSeen = true;
      EXPECT_EQ(window->testAttribute(Qt::WA_ShowWithoutActivating), away);
      EXPECT_EQ(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus), away);
      // Qt takes a modal window for the active one once it has asked for it, as the offscreen
      // platform does here, even where the window manager leaves the keyboard with the other
      // application.
    });
    const std::uint64_t wall = clock.now() + 3200;
    clock.advance(3200 + 2000);
    EXPECT_TRUE(gameOverSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "still up " << clock.now() - wall << " ms after the wall";
    if (away) {
      QCoreApplication::processEvents();
      EXPECT_NE(QGuiApplication::focusWindow(), board.windowHandle()) << "the board took the keyboard after the game over";
      desktop.activateFromWindowSystem(board);
    }
  }
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace ui::testing
