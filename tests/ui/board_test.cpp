// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board window on the offscreen platform, in virtual time: its layout, the grid's pixels,
// and the keys and menu commands reaching the game.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>

#include "game/constants.h"
#include "platform/core/key_codes.h"
#include "game/uPictures.h"
#include "platform/qt/drawing/colours.h"
#include "platform/qt/drawing/draw_grid.h"
#include "platform/qt/drawing/pixmaps.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmplateau.h"
#include "tests/support/ui_test.h"
#include "tests/ui/board_window_fixture.h"

namespace ui::testing {

using test_support::At;
namespace {

namespace colours = platform::colours;

TEST_F(BoardTest, AtStartOnlyTheMenuBarAndAnEmptyGreyAreaShow) {
  EXPECT_EQ(board.windowTitle(), "Jeu du Serpent");
  EXPECT_EQ(part("PaPlateau").size(), QSize(844, 663));
  EXPECT_EQ(board.centralWidget()->geometry().size(), QSize(844, 663));
  EXPECT_EQ(board.minimumSize(), board.maximumSize());
  EXPECT_TRUE(board.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(board.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(grid().isHidden());
  EXPECT_TRUE(part("PaScore").isHidden());
  EXPECT_TRUE(part("LaPause").isHidden());
  EXPECT_FALSE(part("PaAfficherHiScore").isVisible()) << "shown with the score panel only";
  EXPECT_FALSE(part("PaAfficherHiScore").isHidden()) << "part of the score panel";
  EXPECT_EQ(part("PaPlateau").palette().color(QPalette::Window), colours::kBtnFace);
}

// The shortcuts beside the entries: BoardKeysTest.
TEST_F(BoardTest, TheMenuHasItsTwoListsWithoutAccelerators) {
  const QList<QAction*> bar = board.menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  const std::vector<std::pair<QString, std::vector<QString>>> expected = {
      {"Fichier", {"Nouvelle partie", "", "Quitter"}}, {"?", {"Aide", "", "A Propos"}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(bar[static_cast<qsizetype>(i)]->text(), expected[i].first);
    const QList<QAction*> entries = bar[static_cast<qsizetype>(i)]->menu()->actions();
    ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected[i].second.size()));
    for (qsizetype e = 0; e < entries.size(); ++e) {
      EXPECT_EQ(entries[e]->isSeparator(), expected[i].second[static_cast<std::size_t>(e)].isEmpty());
      EXPECT_EQ(entries[e]->text(), expected[i].second[static_cast<std::size_t>(e)]);
    }
  }
}

TEST_F(BoardTest, TheComponentsSitWhereTheBoardPutsThem) {
  startGame();
  // Labels are sized to their text when first shown; "Pause", which play shows only in a pause,
  // is shown here for it. The best scores are the default table's.
  part("LaPause").show();
  EXPECT_TRUE(part("PaAfficherHiScore").isVisible());
  const struct {
    const char* name;
    QRect geometry;
  } placed[] = {
      {"PaPlateau", {0, 0, 844, 663}},      {"Grille", {0, 0, 665, 663}},        {"PaScore", {659, 0, 185, 663}},
      {"PaAfficherScore", {0, 24, 185, 185}}, {"PaAfficherHiScore", {0, 232, 185, 185}},
  };
  for (const auto& p : placed) EXPECT_EQ(part(p.name).geometry(), p.geometry) << p.name;
  const struct {
    const char* name;
    QPoint at;
    const char* text;
    const char* family;
    int pixels;
    bool bold;
    QColor colour;
  } labels[] = {
      {"LaPause", {56, 528}, "Pause", "MS Sans Serif", 24, true, QColor(255, 0, 0)},
      {"LaAffiche", {48, 16}, "SCORE", "Comic Sans MS", 24, true, colours::kWindowText},
      {"LaScore", {8, 80}, "0", "Comic Sans MS", 33, false, colours::kHighlight},
      {"Lahiscores", {40, 16}, "Hi-Scores", "Comic Sans MS", 21, true, colours::kWindowText},
      {"LaNomHScore1", {8, 56}, "AAAAA", "MS Sans Serif", 11, false, colours::kWindowText},
      {"LaNomHScore3", {8, 104}, "CCCCC", "MS Sans Serif", 11, false, colours::kWindowText},
      {"LaHScore1", {104, 56}, "0", "MS Sans Serif", 11, false, colours::kWindowText},
      {"LaHScore5", {104, 152}, "0", "MS Sans Serif", 11, false, colours::kWindowText},
  };
  for (const auto& l : labels) {
    SCOPED_TRACE(l.name);
    const QLabel& label = part<QLabel>(l.name);
    EXPECT_EQ(label.pos(), l.at);
    EXPECT_EQ(label.text(), l.text);
    EXPECT_TRUE(test_support::drawnInFamily(label, l.family));
    EXPECT_EQ(label.font().pixelSize(), l.pixels);
    EXPECT_EQ(label.font().bold(), l.bold);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), l.colour);
    // Sized to its text: nothing of it is cut off.
    EXPECT_GE(label.width(), label.fontMetrics().horizontalAdvance(label.text()));
    EXPECT_GE(label.height(), label.fontMetrics().height());
  }
  EXPECT_EQ(part("PaScore").palette().color(QPalette::Window), QColor(240, 202, 166));
  EXPECT_EQ(part("PaAfficherScore").palette().color(QPalette::Window), colours::kBtnFace);
  // The score panel lies over the grid's six rightmost pixel columns.
  const QObjectList& children = part("PaPlateau").children();
  EXPECT_GT(children.indexOf(&part("PaScore")), children.indexOf(&grid()));
}

TEST_F(BoardTest, AGameShowsTheGridAndTheScorePanelAndTheGameOverHidesTheGrid) {
  startGame();
  EXPECT_EQ(clock.now(), 3000u);
  EXPECT_FALSE(grid().isHidden());
  EXPECT_FALSE(part("PaScore").isHidden());
  EXPECT_EQ(part<QLabel>("LaScore").text(), "0");
  game().FrogCol = 0;
  game().FrogRow = 18;
  bool gameOverSeen = false;
  At atTheWall(clock, 3200 + 1, [&] {  // the head left the board at 6200
    gameOverSeen = true;
    const QWidget* window = QApplication::activeModalWidget();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmGameOver");
    EXPECT_TRUE(grid().isHidden());
  });
  clock.advance(3200 + 2000);
  EXPECT_TRUE(gameOverSeen);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(grid().isHidden());
  EXPECT_FALSE(part("PaScore").isHidden());
  EXPECT_TRUE(reported.empty());
}

TEST_F(BoardTest, TheGridDrawsItsEdgeLinesAndCells) {
  startGame();
  game().FrogCol = 12;
  game().FrogRow = 12;
  const QImage g = grabGrid();
  ASSERT_EQ(g.size(), QSize(665, 663));
  // The sunken edge, 2 pixels on every side.
  EXPECT_EQ(g.pixelColor(10, 0), colours::kBtnShadow);
  EXPECT_EQ(g.pixelColor(0, 10), colours::kBtnShadow);
  EXPECT_EQ(g.pixelColor(10, 1), colours::k3DDarkShadow);
  EXPECT_EQ(g.pixelColor(10, 662), colours::kBtnHighlight);
  EXPECT_EQ(g.pixelColor(664, 10), colours::kBtnHighlight);
  EXPECT_EQ(g.pixelColor(10, 661), colours::k3DLight);
  // Cell (c, r) covers 32 x 32 pixels from 33c, 33r of the client area, a silver line after it.
  for (int c : {0, 7, 19}) {
    const int lineX = 2 + 33 * c + 32;
    EXPECT_EQ(g.pixelColor(lineX, 300), colours::kGridLine) << "line after column " << c;
    EXPECT_EQ(g.pixelColor(lineX - 1, 300), colours::kWindow) << "column " << c;
  }
  for (int r : {0, 9, 18}) EXPECT_EQ(g.pixelColor(300, 2 + 33 * r + 32), colours::kGridLine) << "line after row " << r;
  // Row 19 reaches the edge: no line below it; beyond the last column's line, window colour.
  EXPECT_EQ(g.pixelColor(300, 2 + 33 * 19 + 31), colours::kWindow);
  EXPECT_EQ(g.pixelColor(300, 2 + 33 * 19 + 32), colours::k3DLight);
  EXPECT_EQ(g.pixelColor(2 + 660, 300), colours::kWindow);
  // An empty cell is white; the selected cell (0, 0) is in the selection colour.
  EXPECT_EQ(cell(g, 10, 15), filled(32, 32, colours::kWindow));
  EXPECT_EQ(cell(g, 0, 0), filled(32, 32, colours::kHighlight));
}

TEST_F(BoardTest, TheFrogCoversTheTopOfItsCellAndLeavesABandOfSixPixelsBelow) {
  startGame();
  const QImage frog = picture(game::Pictures->Frog);
  for (const auto& [col, row, band] : {std::tuple{0, 0, colours::kHighlight}, std::tuple{9, 14, colours::kWindow}}) {
    game().FrogCol = col;
    game().FrogRow = row;
    const QImage shown = cell(grabGrid(), col, row);
    EXPECT_EQ(shown.copy(0, 0, 32, 26), frog) << col << ", " << row;
    EXPECT_EQ(shown.copy(0, 26, 32, 6), filled(32, 6, band)) << col << ", " << row;
  }
}

TEST_F(BoardTest, ASegmentHidesTheFrogAndTheTailIsSeenOverTheBodyOnASharedCell) {
  startGame();
  clock.advance(200);  // the first move: head (5, 4), body (4, 4), tail (3, 4)
  game().FrogCol = 5;
  game().FrogRow = 4;
  game().GrowSnake();  // a new body piece under the tail on (3, 4)
  const QImage g = grabGrid();
  EXPECT_EQ(cell(g, 5, 4), picture(game::Pictures->HeadRight));
  EXPECT_EQ(cell(g, 4, 4), picture(game::Pictures->BodyRight));
  EXPECT_EQ(cell(g, 3, 4), picture(game::Pictures->BackRight));
}

// Until its first move a new snake's segments show their own starting pictures, which are not
// among the sprite set's pixmaps.
TEST_F(BoardTest, ANewGamesSnakeShowsBeforeItsFirstMove) {
  startGame();
  frogAside();
  const game::TSegmentList& segments = *game().Segments;
  const struct {
    int col, row;
    const platform::Bitmap& sprite;
  } cells[] = {{4, 4, game::Pictures->HeadRight}, {3, 4, game::Pictures->BodyRight}, {2, 4, game::Pictures->BackRight}};
  const QImage g = grabGrid();
  for (std::size_t at = 0; at < segments.size(); ++at) {
    ASSERT_EQ(segments[at]->Picture, &segments[at]->Image) << "moved already";
    EXPECT_EQ(cell(g, cells[at].col, cells[at].row), picture(cells[at].sprite)) << "segment " << at;
  }
}

TEST_F(BoardTest, TheLastColumnShowsThirtyOfItsPixelColumnsBesideTheScorePanel) {
  startGame();
  game().FrogCol = 0;
  game().FrogRow = 18;
  const QImage plateau = part("PaPlateau").grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int cellLeft = 2 + 33 * 19;  // grid and plateau share their origin
  // Row 450 passes below the best scores' grey square.
  EXPECT_EQ(plateau.pixelColor(cellLeft + 29, 450), colours::kWindow);
  EXPECT_EQ(plateau.pixelColor(cellLeft + 30, 450), QColor(240, 202, 166));
  EXPECT_EQ(plateau.pixelColor(658, 450), colours::kWindow);
  EXPECT_EQ(plateau.pixelColor(659, 450), QColor(240, 202, 166));
}

TEST_F(BoardTest, ArrowsPAndEscReachTheGameWhateverTheModifiers) {
  startGame();
  EXPECT_EQ(grid().focusPolicy(), Qt::NoFocus);
  pressOnBoard(Qt::Key_Up, Qt::ShiftModifier);
  EXPECT_EQ(game().LastArrow, platform::kKeyUp);
  pressOnBoard(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(game().LastArrow, platform::kKeyRight);
  pressOnBoard(Qt::Key_P, Qt::ShiftModifier);
  EXPECT_FALSE(game().TimerSnake.Enabled());
  pressOnBoard(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(game().TimerSnake.Enabled());
  pressOnBoard(Qt::Key_Escape);
  EXPECT_FALSE(board.isVisible());
  EXPECT_EQ(game().Segments, nullptr);
}

TEST_F(BoardTest, KeysDuringTheCountdownAndTheGameOverWindowDoNotReachTheBoard) {
  // The countdown of the first game: Esc and an arrow pressed on the board are blocked.
  At duringCountdown(clock, 1500, [&] {
    pressOnBoard(Qt::Key_Escape);
    pressOnBoard(Qt::Key_Down);
  });
  startGame();
  EXPECT_TRUE(board.isVisible());
  EXPECT_EQ(game().LastArrow, platform::kKeyRight);
  game().FrogCol = 0;
  game().FrogRow = 18;

  At duringGameOver(clock, 3200 + 1000, [&] {
    ASSERT_TRUE(grid().isHidden());
    pressOnBoard(Qt::Key_Escape);
    pressOnBoard(Qt::Key_P);
  });
  clock.advance(3200 + 2000);
  EXPECT_TRUE(board.isVisible());
  EXPECT_FALSE(game().TimerSnake.Enabled());
  EXPECT_FALSE(game().TimerPause.Enabled());
}

// The close releases the game: it waits until the handler that asked for it has returned.
TEST_F(BoardTest, QuitterAndEscCloseTheBoardOnceTheirHandlerIsOver) {
  const std::pair<const char*, std::function<void()>> requests[] = {
      {"Quitter", [&] { action("Quitter1").trigger(); }},
      {"Esc", [&] { game().FormKeyDown(platform::kKeyEscape); }},
  };
  for (const auto& [name, request] : requests) {
    SCOPED_TRACE(name);
    board.show();
    startGame();
    request();
    EXPECT_TRUE(board.isVisible()) << "closed from within the handler";
    EXPECT_NE(game().Segments, nullptr);
    QCoreApplication::sendPostedEvents();
    EXPECT_FALSE(board.isVisible());
    EXPECT_EQ(game().Segments, nullptr);
  }
}

TEST_F(BoardTest, AHelpOrAboutWindowDoesNotPauseARunningGame) {
  startGame();
  game().FrogCol = 0;
  game().FrogRow = 18;
  for (const char* entry : {"Aide1", "APropos1"}) {
    const std::uint64_t opened = clock.now();
    At closeIt(clock, 1000, [] { QApplication::activeModalWidget()->close(); });
    action(entry).trigger();
    EXPECT_EQ(clock.now(), opened + 1000) << entry;
  }
  EXPECT_TRUE(game().TimerSnake.Enabled());
  EXPECT_EQ((*game().Segments)[0]->Col, 4 + 10);  // ten ticks went by behind the windows
}

TEST_F(BoardTest, TheHelpAndAboutWindowsBelongToTheBoard) {
  // The desktop keeps a window with the one it is transient for: minimised, it takes the board
  // with it, instead of hiding alone while the board waits for it.
  for (const char* entry : {"Aide1", "APropos1"}) {
    const QWindow* over = nullptr;
    At look(clock, 10, [&over] {
      QWidget* shown = QApplication::activeModalWidget();
      over = shown->windowHandle()->transientParent();
      shown->close();
    });
    action(entry).trigger();
    EXPECT_EQ(over, board.windowHandle()) << entry;
  }
}

TEST_F(BoardTest, AWindowStillUpWhenItsLoopEndsIsReleased) {
  // The program ending while a window is shown over the board: the loop returns with the
  // window still up, and whoever showed it releases it on the way out.
  class LoopEndingAtOnce final : public platform::ModalLoop {
   public:
    int run(QDialog& window) override {
      window.show();
      ++shown;
      return QDialog::Rejected;
    }
    int shown = 0;
  } ending;
  const auto windowsUp = [] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<const QDialog*>(widget) != nullptr) ++count;
    }
    return count;
  };
  platform::ModalLoop* previous = platform::setModalLoop(&ending);
  startGame();  // the countdown
  game().FrogCol = 0;
  game().FrogRow = 18;
  action("Aide1").trigger();
  action("APropos1").trigger();
  game().TimerSnake.SetInterval(1);
  for (int tick = 0; tick < 30 && ending.shown < 4; ++tick) clock.advance(1);  // to the wall
  platform::setModalLoop(previous);
  EXPECT_EQ(ending.shown, 4) << "countdown, help, about, game over";
  EXPECT_EQ(windowsUp(), 0);
}

// Qt's title bar on Wayland offers a maximise button on every window; a window of one size that
// the window system maximises follows (on Wayland it must), asks to be restored, and comes back
// fixed at its size, a game going on meanwhile.
TEST_F(BoardTest, AWindowOfOneSizeThatIsMaximisedComesBackToItsSizeAndStaysFixed) {
  TfrmAide help;
  help.show();
  QCoreApplication::processEvents();
  startGame();
  frogAside();
  for (QWidget* window : {static_cast<QWidget*>(&board), static_cast<QWidget*>(&help)}) {
    SCOPED_TRACE(window->objectName().toStdString());
    const QSize size = window->size();
    ASSERT_EQ(window->minimumSize(), size);
    ASSERT_EQ(window->maximumSize(), size);
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
      window->windowHandle()->setWindowStates(state);
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();  // the request to be restored, queued once maximised
      EXPECT_EQ(window->windowHandle()->windowStates(), Qt::WindowNoState);
      EXPECT_EQ(window->size(), size);
      EXPECT_EQ(window->minimumSize(), size);
      EXPECT_EQ(window->maximumSize(), size) << "the window can be resized";
    }
  }
  EXPECT_TRUE(game().TimerSnake.Enabled());
  EXPECT_TRUE(reported.empty());
}

using BoardReadinessTest = test_support::UiTest;

// What the first frame does not show is made ready once: right after that frame, or at the first
// "Nouvelle partie" should it come before; whoever waits for it is called then.
TEST_F(BoardReadinessTest, WhatTheFirstFrameDoesNotShowIsMadeReadyOnceAfterItOrAtTheFirstGame) {
  for (const bool shownFirst : {true, false}) {
    SCOPED_TRACE(shownFirst ? "the first frame first" : "a game before the first frame");
    Tfrmplateau board;
    int readied = 0;
    std::string bestWhenReady;
    board.OnReady([&] {
      ++readied;
      bestWhenReady = test_support::childNamed<QLabel>(board, "LaNomHScore1").text().toStdString();
    });
    const auto show = [&] {
      board.show();
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();  // the work queued by the first paint
    };
    const auto newGame = [&] { test_support::childNamed<QAction>(board, "Nouveau1").trigger(); };
    if (shownFirst) {
      show();
      EXPECT_EQ(readied, 1) << "after the first frame";
      newGame();
    } else {
      newGame();
      EXPECT_EQ(readied, 1) << "at the first game";
      show();
    }
    newGame();
    EXPECT_EQ(readied, 1);
    EXPECT_EQ(bestWhenReady, "AAAAA") << "called once the best scores show";
  }
  EXPECT_TRUE(reported.empty());
}

}  // namespace
}  // namespace ui::testing
