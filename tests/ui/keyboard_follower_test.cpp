// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Following the keyboard, on a desktop the test drives: where the keyboard goes, step by step,
// against what the game does (a pause, as P) and which window asks for the keyboard back.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ui_test.h"
#include "ui/keyboard_follower.h"

namespace ui::testing {
namespace {

using test_support::At;
using test_support::FakeWindowSystem;

enum class Step {
  AnotherProgram,       // another program's window is activated, and the record says so
  AnotherProgramUntold, // the record says so, Qt does not
  NoWindow,             // Qt says none of ours has it, the record says it is on no window
  Untracked,            // Qt says none of ours has it, and there is no record (Wayland)
  BackAtTheBoard,       // the player clicks the board
};

class KeyboardFollowerTest : public test_support::UiTest {
 protected:
  KeyboardFollowerTest() {
    board.resize(200, 100);
    board.setObjectName("board");
  }

  void take(Step step) {
    switch (step) {
      case Step::AnotherProgram: desktop.activateAnotherApplication(); break;
      case Step::AnotherProgramUntold: desktop.anotherApplicationTakesTheKeyboardUntold(); break;
      case Step::NoWindow: desktop.leaveTheKeyboardOnNoWindow(); break;
      case Step::Untracked: desktop.loseTheKeyboardUntracked(); break;
      case Step::BackAtTheBoard: desktop.activateFromWindowSystem(board); break;
    }
    QCoreApplication::processEvents();
  }

  // The names of the windows that asked for the keyboard since the list was last cleared, a
  // window asking again at once counted once: Qt's news and the desktop's record both tell of
  // one move.
  std::vector<std::string> askedBy() const {
    std::vector<std::string> names;
    for (const auto& window : desktop.keyboardRequests) {
      const std::string name = window ? window->objectName().toStdString() : "gone";
      if (names.empty() || names.back() != name) names.push_back(name);
    }
    return names;
  }

  QWidget board;
  bool running = false;
  int pauses = 0;
  KeyboardFollower follower{board, [this] { return running; }, [this] {
                              ++pauses;
                              running = false;
                            }};
};

struct Move {
  const char* name;
  bool running;            // the snake moving when the keyboard goes
  bool boardShown;
  bool modalUp;            // a modal window of the game over the board
  bool granted;            // the desktop gives the keyboard to a window that asks
  std::vector<Step> steps;
  int pauses;
  std::vector<std::string> askedBy;
};

TEST_F(KeyboardFollowerTest, WhereTheKeyboardGoesDecidesThePauseAndWhoAsksForItBack) {
  const Move moves[] = {
      {"another program: the running game pauses", true, true, false, true, {Step::AnotherProgram}, 1, {}},
      {"another program, Qt untold: the record's news pauses it", true, true, false, true,
       {Step::AnotherProgramUntold}, 1, {}},
      {"gone with no record of where: away all the same", true, true, false, true, {Step::Untracked}, 1, {}},
      {"a game not running is left as it is (P would resume it)", false, true, false, true,
       {Step::AnotherProgram}, 0, {}},
      {"on no window: no pause, the board asks", true, true, false, true, {Step::NoWindow}, 0, {"board"}},
      {"on no window with no game: the board asks all the same", false, true, false, true, {Step::NoWindow}, 0,
       {"board"}},
      {"on no window, then another program before the answer: the pause", true, true, false, false,
       {Step::NoWindow, Step::AnotherProgram}, 1, {"board"}},
      {"on no window with a modal window up: the modal window asks", true, true, true, true, {Step::NoWindow}, 0,
       {"modal"}},
      {"on no window with the board hidden: no window asks", true, false, false, true, {Step::NoWindow}, 0, {}},
      {"away and back: one pause, no request", true, true, false, true,
       {Step::AnotherProgram, Step::BackAtTheBoard}, 1, {}},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    QDialog modal;
    modal.setObjectName("modal");
    if (move.boardShown) {
      board.show();
      desktop.activateFromWindowSystem(board);
    }
    if (move.modalUp) {
      modal.setModal(true);
      modal.show();
    }
    QCoreApplication::processEvents();
    desktop.grantsTheKeyboard = move.granted;
    desktop.keyboardRequests.clear();
    running = move.running;
    pauses = 0;

    for (const Step step : move.steps) take(step);
    EXPECT_EQ(pauses, move.pauses);
    EXPECT_EQ(askedBy(), move.askedBy);

    modal.hide();
    board.hide();
    desktop.activateFromWindowSystem(board);
    QCoreApplication::processEvents();
  }
}

struct Showing {
  const char* name;
  std::function<void(FakeWindowSystem&)> before;  // before the window shows
  std::function<void(FakeWindowSystem&)> during;  // while it is up
  bool boardAsks;                                  // once it has closed
};

// A window over the board gives the keyboard back to the board only when the player was at the
// board as it showed and is still there as it closes.
TEST_F(KeyboardFollowerTest, AWindowOverTheBoardGivesTheKeyboardBackOnlyToAPlayerAtTheBoard) {
  const auto nothing = [](FakeWindowSystem&) {};
  const Showing showings[] = {
      {"at the board throughout", nothing, nothing, true},
      {"another program takes the keyboard while it is up", nothing,
       [](FakeWindowSystem& desktop) { desktop.activateAnotherApplication(); }, false},
      {"another program has the keyboard as it shows",
       [](FakeWindowSystem& desktop) { desktop.anotherApplicationTakesTheKeyboardUntold(); }, nothing, false},
  };
  board.show();
  for (const Showing& showing : showings) {
    SCOPED_TRACE(showing.name);
    desktop.activateFromWindowSystem(board);
    QCoreApplication::processEvents();
    desktop.keyboardRequests.clear();
    QDialog window;
    window.setObjectName("window");
    showing.before(desktop);
    At during(clock, 100, [&] { showing.during(desktop); });
    At close(clock, 200, [&] { window.close(); });
    follower.showOverBoard(window);
    EXPECT_EQ(askedBy(), showing.boardAsks ? std::vector<std::string>{"board"} : std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace ui::testing
