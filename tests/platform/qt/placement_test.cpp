// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the windows stand: the arithmetic of a place by the frame, case by case, the monitor the
// windows go on and the frames reported to be believed; the board placed by the frame the
// offscreen platform gives its windows (2 pixels on every side), on the platform's own 800 x 800
// screen and on one that a configuration file makes 1280 x 1024; and the other windows on the
// board's monitor, on two monitors side by side that another configuration file gives
// (CMakeLists.txt).
#include "platform/qt/windows/placement_arithmetic.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <string>

#include "platform/qt/windows/modal.h"
#include "tests/support/ui_test.h"
#include "ui/uDepart.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmGameOver.h"
#include "ui/ufrmplateau.h"

namespace ui::testing {

using platform::boardsMonitor;
using platform::clientPosition;
using platform::MonitorArea;
using platform::reportedFrame;
using platform::WindowPlace;
using test_support::At;
using test_support::UiTest;
namespace {

constexpr QMargins kTitled(1, 20, 1, 1);  // a one-pixel border and a title bar
constexpr QMargins kFrameless;
const QSize kBoard(844, 681);  // its client area and menu bar: 846 x 702 with the frame above
const QRect k1280x1024(0, 0, 1280, 1024);

TEST(WindowPlacement, TheFrameStandsWhereWantedOrCentredWithItsCornerInTheFreeArea) {
  const struct Case {
    const char* what;
    WindowPlace place;
    QPoint client;
  } cases[] = {
      {"help: its frame's corner where designed",
       {{707, 276}, kTitled, k1280x1024, k1280x1024, QPoint(414, 318)},
       {415, 338}},
      {"game over, frameless: its own corner there",
       {{333, 93}, kFrameless, k1280x1024, k1280x1024, QPoint(544, 468)},
       {544, 468}},
      {"board: centred by its frame", {kBoard, kTitled, k1280x1024, k1280x1024, {}}, {218, 181}},
      {"countdown, frameless: centred by itself", {{200, 90}, kFrameless, k1280x1024, k1280x1024, {}}, {540, 467}},
      {"half a pixel of room left over: the frame a pixel nearer the top left",
       {kBoard, kTitled, {0, 0, 1281, 1025}, {0, 0, 1281, 1025}, {}},
       {218, 181}},
      {"a second screen, right of the first: centred on it",
       {kBoard, kTitled, {1280, 0, 1920, 1080}, {1280, 0, 1920, 1080}, {}},
       {1818, 209}},
      {"board on 800 x 600: too large, its frame's corner at the screen's",
       {kBoard, kTitled, {0, 0, 800, 600}, {0, 0, 800, 600}, {}},
       {1, 20}},
      {"board on 1024 x 600: centred across, its frame's top at the screen's",
       {kBoard, kTitled, {0, 0, 1024, 600}, {0, 0, 1024, 600}, {}},
       {90, 20}},
      {"board on 1024 x 600 under a 32-pixel top panel: its frame's top below the panel",
       {kBoard, kTitled, {0, 0, 1024, 600}, {0, 32, 1024, 568}, {}},
       {90, 52}},
      {"board on 800 x 600 beside a 48-pixel dock on the left: its frame's corner beside the dock",
       {kBoard, kTitled, {0, 0, 800, 600}, {48, 0, 752, 600}, {}},
       {49, 20}},
      {"help, designed beside a dock: its frame's corner pulled out from under it",
       {{707, 276}, kTitled, {0, 0, 800, 600}, {480, 0, 320, 600}, QPoint(414, 318)},
       {481, 338}},
      {"about, designed beyond a 400 x 300 screen: its frame's corner brought back onto it",
       {{317, 173}, kTitled, {0, 0, 400, 300}, {0, 0, 400, 300}, QPoint(569, 418)},
       {400, 319}},
      {"a centred window that fits keeps its place under a panel far from it",
       {{200, 90}, kFrameless, k1280x1024, {0, 32, 1280, 992}, {}},
       {540, 467}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(clientPosition(c.place), c.client) << c.what;
  }
}

TEST(WindowPlacement, EveryWindowGoesOnTheMonitorThatHoldsTheCentreOfTheBoardsFrame) {
  const QRect left(0, 0, 1920, 1080);
  const QRect right(1920, 0, 1920, 1080);
  const QRect shorter(0, 0, 1280, 1024);
  const QRect taller(1280, 0, 1920, 1200);
  const std::vector<MonitorArea> primaryOnTheRight = {{right, right}, {left, QRect(0, 32, 1920, 1048)}};
  const std::vector<MonitorArea> unequal = {{shorter, shorter}, {taller, taller}};
  const struct Case {
    const char* what;
    const std::vector<MonitorArea>& monitors;
    std::optional<QRect> board;
    QRect monitor;
  } cases[] = {
      {"no board yet: the primary, where the board opens", primaryOnTheRight, std::nullopt, right},
      {"the board on the primary", primaryOnTheRight, QRect(2458, 181, 846, 702), right},
      {"the board moved to the other monitor", primaryOnTheRight, QRect(300, 100, 846, 702), left},
      {"the board across both, its centre on the left one", primaryOnTheRight, QRect(1400, 100, 846, 702), left},
      {"the board across both, its centre on the right one", primaryOnTheRight, QRect(1600, 100, 846, 702), right},
      {"the board's centre on neither: the one it overlaps most", unequal, QRect(600, 700, 846, 702), shorter},
      {"the board's centre on neither, more of it on the other", unequal, QRect(1000, 1030, 846, 702), taller},
      {"the board off every monitor: the primary", primaryOnTheRight, QRect(5000, 100, 846, 702), right},
  };
  for (const Case& c : cases) EXPECT_EQ(boardsMonitor(c.monitors, c.board).geometry, c.monitor) << c.what;
}

TEST(WindowPlacement, AReportedFrameCountsOnceEverySideIsLaidOut) {
  const struct Case {
    const char* what;
    QMargins reported;
    std::optional<QMargins> frame;
  } cases[] = {
      {"KWin's title bar", {0, 37, 0, 0}, QMargins(0, 37, 0, 0)},
      {"openbox's border and title bar", {1, 20, 1, 1}, QMargins(1, 20, 1, 1)},
      {"nothing said yet", {}, std::nullopt},
      {"KWin's frame window still 1 x 1 around the board", {0, 0, -843, -680}, std::nullopt},
      {"one side below nought", {-1, 20, 1, 1}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(reportedFrame(c.reported), c.frame) << c.what;
}

// The board on the offscreen platform, whose frame is known before the window shows.
class BoardPlacement : public UiTest {
 protected:
  // Along each side the board's frame (its client area grown by `frame`) is centred where it
  // fits, else its edge is at the free area's.
  void expectPlacedBy(const QMargins& frame) {
    expectPlacedAt(QRect(board.geometry().topLeft(), board.size()).marginsAdded(frame));
  }
  static void expectPlacedAt(const QRect& frame);

  Tfrmplateau board;
};

TEST_F(BoardPlacement, TheBoardIsCentredByItsFrameOrKeepsItsFramesCornerOnTheScreen) {
  board.show();
  ASSERT_NE(board.windowHandle(), nullptr);
  ASSERT_EQ(board.windowHandle()->frameMargins(), QMargins(2, 2, 2, 2)) << "the offscreen platform's frame";
  ASSERT_EQ(board.frameGeometry().size(), board.size().grownBy(QMargins(2, 2, 2, 2)));
  expectPlacedBy(QMargins(2, 2, 2, 2));
}

TEST_F(BoardPlacement, AFrameTheWindowManagerTellsOnlyLaterPlacesTheBoardOnceMore) {
  // Where the board stands when its frame is known before it shows.
  QRect known;
  {
    Tfrmplateau framed;
    desktop.framesDrawn[&framed] = kTitled;
    framed.show();
    QCoreApplication::processEvents();
    known = framed.geometry();
  }
  // Framed after it showed, and nothing moved then (KWin's XWayland on a slow machine): the news
  // of the frame alone places the board as if the frame had been known.
  desktop.framesDrawn[&board] = {0, 0, -843, -680};  // KWin's frame window still 1 x 1
  board.show();
  QCoreApplication::processEvents();
  ASSERT_NE(board.geometry(), known) << "placed by no frame at first";
  desktop.drawFrame(board, kTitled);
  QCoreApplication::processEvents();
  EXPECT_EQ(board.geometry(), known);
}

void BoardPlacement::expectPlacedAt(const QRect& frame) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  SCOPED_TRACE("screen " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()));
  const struct {
    const char* side;
    int frameStart, frameEnd, screenStart, screenEnd, freeStart;
  } sides[] = {{"across", frame.left(), frame.right(), screen.left(), screen.right(), available.left()},
               {"down", frame.top(), frame.bottom(), screen.top(), screen.bottom(), available.top()}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.side);
    const int before = side.frameStart - side.screenStart;
    const int after = side.screenEnd - side.frameEnd;
    if (side.frameEnd - side.frameStart <= side.screenEnd - side.screenStart) {
      EXPECT_TRUE(after == before || after == before + 1) << before << " before the frame, " << after << " after it";
    } else {
      EXPECT_EQ(side.frameStart, side.freeStart);
    }
  }
}

// The windows shown over the board, on two monitors side by side, the primary on the left
// (CMakeLists.txt): each where its definition puts it, counted from the board's monitor,
// wherever the pointer is.
class WindowsOnTheBoardsMonitor : public UiTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with the configuration file of two monitors";
    board.show();
  }

  // Shows the window modally and returns where its frame stands while it is up.
  QRect frameWhileShown(QDialog& window) {
    QRect frame;
    At look(clock, 10, [&] {
      frame = window.frameGeometry();
      window.close();
    });
    platform::showModal(window);
    return frame;
  }

  Tfrmplateau board;
};

TEST_F(WindowsOnTheBoardsMonitor, TheCountdownGameOverAndHelpStandOnTheBoardsMonitorNotThePointers) {
  const QRect left = QGuiApplication::screens().at(0)->geometry();
  const QRect right = QGuiApplication::screens().at(1)->geometry();
  ASSERT_EQ(left, QRect(0, 0, 1920, 1080));
  ASSERT_EQ(right, QRect(1920, 0, 1920, 1080));
  const struct Case {
    const char* what;
    std::function<QDialog*()> make;
    QPoint onTheLeft;  // the frame's corner with the board on the left monitor
  } windows[] = {
      {"countdown, centred", []() -> QDialog* { return new TfrmDepart(); }, {860, 495}},
      {"game over, frameless at its place", []() -> QDialog* { return new TfrmGameOver(); }, {544, 468}},
      {"help, its frame's corner at its place", []() -> QDialog* { return new TfrmAide(); }, {414, 318}},
  };
  const struct Where {
    const char* board;
    QPoint boardAt;
    QPoint pointer;
    QPoint offset;
  } places[] = {
      {"on the left, the pointer on the right", {300, 100}, {2500, 500}, {0, 0}},
      {"on the right, the pointer on the left", {2300, 100}, {100, 100}, {1920, 0}},
  };
  for (const Where& where : places) {
    SCOPED_TRACE(std::string("the board ") + where.board);
    board.move(where.boardAt);
    QCursor::setPos(where.pointer);
    for (const Case& c : windows) {
      // The countdown releases itself once closed; the others are released here.
      const QPointer<QDialog> window = c.make();
      EXPECT_EQ(frameWhileShown(*window).topLeft(), c.onTheLeft + where.offset) << c.what;
      delete window.data();
    }
  }
}

}  // namespace
}  // namespace ui::testing
