// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system refuses a timer at each point where the game makes or starts one. Each time the
// error is reported once, the board is left in a consistent state, and the next "Nouvelle
// partie" plays a whole game.
#include <gtest/gtest.h>

#include <QEvent>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board_fixture.h"

namespace reliability {
namespace {

// What becomes of the snake: the one there was stays as it stood, a new game's starting snake
// stands, or the game went on and moved it.
enum class Snake { AsItWas, Starting, MovedOn };

struct Fault {
  const char* where;
  // Brings the board to the moment before the refused timer and returns what to do then.
  std::function<void(class FaultTest&)> prepare;
  std::function<void(class FaultTest&)> act;
  PlayState after;
  // The windows that come up during the act, by name: a window whose timer is refused does not.
  std::vector<std::string> windows;
  Snake snake;
};
// Test names show the case by its name, not as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.where; }

// Records the name of every window that comes up while it lives.
class WindowsShown : public QObject {
 public:
  WindowsShown() { QApplication::instance()->installEventFilter(this); }
  std::vector<std::string> names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
      names.push_back(watched->objectName().toStdString());
    }
    return false;
  }
};

using Cells = std::vector<std::pair<std::int32_t, std::int32_t>>;

class FaultTest : public BoardFixture, public ::testing::WithParamInterface<Fault> {
 public:
  void startGame() {
    choose("Nouveau1");
    frogAside();
  }
  void playAWholeGame() {
    startGame();
    ASSERT_EQ(state(), PlayState::Running);
    clock.runUntil([&] { return state() == PlayState::Over; });
  }
  Cells snake() {
    Cells cells;
    if (game().Segments) {
      for (const auto& segment : *game().Segments) cells.emplace_back(segment->Col, segment->Row);
    }
    return cells;
  }
};

TEST_P(FaultTest, IsReportedOnceAndTheGameGoesOn) {
  const Fault& fault = GetParam();
  fault.prepare(*this);
  ASSERT_TRUE(reported.empty());
  const game::TSegmentList* segmentsBefore = game().Segments.get();
  const Cells snakeBefore = snake();
  {
    WindowsShown shown;
    fault.act(*this);
    EXPECT_EQ(shown.names, fault.windows);
  }

  EXPECT_EQ(reported, (std::vector<std::string>{"Pas assez de timers disponibles"}));
  EXPECT_EQ(state(), fault.after) << nameOf(state());
  switch (fault.snake) {
    case Snake::AsItWas:
      EXPECT_EQ(game().Segments.get(), segmentsBefore);
      EXPECT_EQ(snake(), snakeBefore);
      break;
    case Snake::Starting:
      EXPECT_EQ(snake(), (Cells{{4, 4}, {3, 4}, {2, 4}}));
      break;
    case Snake::MovedOn:
      EXPECT_EQ(game().Segments.get(), segmentsBefore);
      EXPECT_NE(snake(), snakeBefore);
      break;
  }
  std::string broken = brokenRules(*board);
  if (std::string(fault.where) == "SpeedUp") {
    // The tick goes on at its old pace: the one rule that cannot hold.
    const std::string intervalRule = "running: the tick's interval on its sequence\n";
    EXPECT_NE(broken.find(intervalRule), std::string::npos);
    broken.erase(broken.find(intervalRule), intervalRule.size());
  }
  EXPECT_EQ(broken, "");

  clock.advance(5000);  // nothing more goes wrong by itself
  EXPECT_EQ(reported.size(), 1u);
  playAWholeGame();
  EXPECT_EQ(brokenRules(*board), "");
  EXPECT_EQ(reported.size(), 1u);
}

const auto nothing = [](FaultTest&) {};
const auto running = [](FaultTest& t) {
  t.startGame();
  t.clock.advance(300);
};
const auto paused = [](FaultTest& t) {
  running(t);
  t.press(Qt::Key_P);
  t.clock.advance(1500);
};
const auto over = [](FaultTest& t) {
  t.startGame();
  t.clock.runUntil([&] { return t.state() == PlayState::Over; });
};

INSTANTIATE_TEST_SUITE_P(
    EveryTimer, FaultTest,
    ::testing::Values(
        Fault{"countdown before the first game", nothing, [](FaultTest& t) { t.clock.refuseArms(1); t.startGame(); },
              PlayState::NoGame, {}, Snake::AsItWas},
        Fault{"countdown during a game", running, [](FaultTest& t) { t.clock.refuseArms(1); t.startGame(); },
              PlayState::Running, {}, Snake::AsItWas},
        Fault{"countdown during a pause", paused, [](FaultTest& t) { t.clock.refuseArms(1); t.startGame(); },
              PlayState::Paused, {}, Snake::AsItWas},
        Fault{"countdown after a game", over, [](FaultTest& t) { t.clock.refuseArms(1); t.startGame(); },
              PlayState::Over, {}, Snake::AsItWas},
        Fault{"tick at a new game", nothing, [](FaultTest& t) { t.clock.refuseArms(1, 1); t.startGame(); },
              PlayState::Over, {"frmDepart"}, Snake::Starting},
        Fault{"tick at a new game during a game", running,
              [](FaultTest& t) { t.clock.refuseArms(1, 1); t.startGame(); }, PlayState::Over, {"frmDepart"},
              Snake::Starting},
        Fault{"resume after a pause", paused, [](FaultTest& t) { t.clock.refuseArms(1); t.press(Qt::Key_P); },
              PlayState::Paused, {}, Snake::AsItWas},
        Fault{"blink at a pause", running, [](FaultTest& t) { t.clock.refuseArms(1); t.press(Qt::Key_P); },
              PlayState::Running, {}, Snake::AsItWas},
        Fault{"SpeedUp", running,
              [](FaultTest& t) {
                t.game().FrogCol = (*t.game().Segments)[0]->Col + 1;
                t.game().FrogRow = 4;
                t.clock.refuseArms(1);
                t.clock.advance(200);
                ASSERT_EQ(t.game().Score, 10);
              },
              PlayState::Running, {}, Snake::MovedOn},
        Fault{"game over", running,
              [](FaultTest& t) {
                t.clock.refuseArms(1);
                t.clock.runUntil([&] { return !t.reported.empty(); });
              },
              PlayState::Over, {}, Snake::MovedOn}),
    [](const auto& info) {
      std::string name = info.param.where;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace reliability
