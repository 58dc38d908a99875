// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The countdown and game-over windows on the offscreen platform, in virtual time.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

#include "platform/core/errors.h"
#include "ui/uDepart.h"
#include "ui/ufrmGameOver.h"
#include "tests/support/ui_test.h"

namespace ui::testing {

using test_support::At;
using test_support::childNamed;
using test_support::UiTest;
namespace {

// Runs a countdown window and a game-over window through the modal loop on a virtual clock, and
// checks what they show, where they stand and when they close. showModal returns only once the
// window has closed, so whatever looks at or acts on an open window is handed to an At beforehand
// and runs from inside the loop. The clock read afterwards tells how long the window stayed up. A
// countdown that gets shown is made with new and watched through a QPointer, since it deletes
// itself on closing.
struct Sample {
  std::uint64_t time;
  QString text;
  bool visible;
};

class ModalWindowsTest : public UiTest {
 protected:
  static QLabel& label(QWidget& window, const char* name) {
    return childNamed<QLabel>(window, name);
  }
  static bool frameless(const QWidget& window) { return window.windowFlags().testFlag(Qt::FramelessWindowHint); }
  static void expectFont(const QLabel& shown, const char* family, int pixels, bool bold, QColor colour) {
    EXPECT_TRUE(test_support::drawnInFamily(shown, family));
    EXPECT_EQ(shown.font().pixelSize(), pixels);
    EXPECT_EQ(shown.font().bold(), bold);
    EXPECT_EQ(shown.palette().color(QPalette::WindowText), colour);
  }
};

TEST_F(ModalWindowsTest, TheCountdownShowsThreeTwoOneAndClosesAfterThreeSecondsReleasingItself) {
  QPointer<TfrmDepart> countdown = new TfrmDepart();
  QLabel& digit = label(*countdown, "LaDecompte");
  EXPECT_EQ(digit.text(), "3");

  std::vector<Sample> samples;
  std::vector<std::unique_ptr<At>> probes;
  // Samples the first millisecond and both sides of each change: 999 must still show "3" and 1000
  // already "2".
  for (std::uint32_t at : {1u, 999u, 1000u, 1999u, 2000u, 2999u}) {
    probes.push_back(std::make_unique<At>(clock, at, [&, at] {
      // The text is copied, since the label is destroyed with its window before the samples are
      // compared.
      samples.push_back({at, digit.text(), countdown->isVisible()});
    }));
  }
  platform::showModal(*countdown);
  EXPECT_EQ(clock.now(), 3000u);
  EXPECT_TRUE(countdown.isNull());

  const std::vector<std::pair<std::uint64_t, const char*>> expected = {
      {1, "3"}, {999, "3"}, {1000, "2"}, {1999, "2"}, {2000, "1"}, {2999, "1"}};
  // Fatal, because the loop below uses the index of a sample to read the expected list.
  ASSERT_EQ(samples.size(), expected.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].text, expected[i].second) << "at " << expected[i].first;
    EXPECT_TRUE(samples[i].visible);
  }
}

TEST_F(ModalWindowsTest, TheCountdownIsASmallFramelessWhiteWindowCentredOnTheScreen) {
  QPointer<TfrmDepart> countdown = new TfrmDepart();
  At look(clock, 10, [&] {
    EXPECT_TRUE(frameless(*countdown));
    EXPECT_EQ(countdown->size(), QSize(200, 90));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(countdown->geometry().center(), QRect(screen.topLeft(), screen.size()).center());
    EXPECT_EQ(countdown->palette().color(QPalette::Window), QColor(255, 255, 255));
    const QLabel& digit = label(*countdown, "LaDecompte");
    EXPECT_EQ(digit.pos(), QPoint(88, 24));
    expectFont(digit, "MS Sans Serif", 33, true, QColor(255, 0, 0));
    EXPECT_GE(digit.height(), 33);
  });
  platform::showModal(*countdown);
}

TEST_F(ModalWindowsTest, NeitherKeysNorClicksCloseTheCountdownButTheWindowManagersCloseDoesAtOnce) {
  QPointer<TfrmDepart> countdown = new TfrmDepart();
  At keys(clock, 500, [&] {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_P, Qt::Key_Left}) QTest::keyClick(countdown.data(), key);
    QTest::mouseClick(countdown.data(), Qt::LeftButton);
  });
  // Half-way through the countdown. An end at exactly 1500 shows both that the input at 500 closed
  // nothing and that close() did not wait for 3000.
  At altF4(clock, 1500, [&] { countdown->close(); });
  platform::showModal(*countdown);
  EXPECT_EQ(clock.now(), 1500u);
  EXPECT_TRUE(countdown.isNull());
}

TEST_F(ModalWindowsTest, EveryCountdownStartsAgainAtThree) {
  for (int game = 0; game < 2; ++game) {
    QPointer<TfrmDepart> countdown = new TfrmDepart();
    EXPECT_EQ(label(*countdown, "LaDecompte").text(), "3");
    // The clock runs on between the two games, so the second countdown is timed from its own
    // start, 3000 and not 0.
    const std::uint64_t shown = clock.now();
    platform::showModal(*countdown);
    EXPECT_EQ(clock.now() - shown, 3000u);
  }
}

TEST_F(ModalWindowsTest, GameOverShowsForTwoSecondsAtItsPlaceOnTheScreen) {
  // Moves the clock off zero, so that 123 + 2000 = 2123 below shows the two seconds being counted
  // from the window and not from the start of the clock.
  clock.advance(123);
  TfrmGameOver gameOver;
  // Expectations inside a callback that never runs can't fail; the flag shows that this one did
  // run.
  bool checked = false;
  At look(clock, 1999, [&] {
    checked = true;
    EXPECT_TRUE(gameOver.isVisible());
    EXPECT_TRUE(frameless(gameOver));
    EXPECT_EQ(gameOver.geometry(), QRect(544, 468, 333, 93));
    EXPECT_EQ(gameOver.palette().color(QPalette::Window), QColor(255, 255, 255));
    const QLabel& text = label(gameOver, "Label1");
    EXPECT_EQ(text.text(), "GAME OVER");
    EXPECT_EQ(text.pos(), QPoint(104, 32));
    expectFont(text, "Comic Sans MS", 21, true, QColor(255, 0, 0));
    // Sent in the last millisecond: had a key or the click closed the window, the clock would stop
    // at 2122 and not 2123.
    QTest::keyClick(&gameOver, Qt::Key_Escape);
    QTest::keyClick(&gameOver, Qt::Key_Return);
    QTest::mouseClick(&gameOver, Qt::LeftButton);
  });
  platform::showModal(gameOver);
  EXPECT_TRUE(checked);
  EXPECT_EQ(clock.now(), 2123u);
  EXPECT_FALSE(gameOver.isVisible());
}

TEST_F(ModalWindowsTest, TheWindowManagersCloseEndsTheGameOverWindowAtOnce) {
  TfrmGameOver gameOver;
  At altF4(clock, 700, [&] { gameOver.close(); });
  platform::showModal(gameOver);
  EXPECT_EQ(clock.now(), 700u);
}

// A task bar or a window list shows the caption of every window, framed or not.
TEST_F(ModalWindowsTest, BothFramelessWindowsAreCaptionedWithTheGamesName) {
  // These windows are never shown, so neither closes and releases itself; the unique_ptrs own and
  // delete them.
  const std::unique_ptr<QWidget> windows[] = {std::make_unique<TfrmDepart>(), std::make_unique<TfrmGameOver>()};
  for (const std::unique_ptr<QWidget>& window : windows) {
    EXPECT_EQ(window->windowTitle().toStdString(), "Jeu du Serpent") << window->objectName().toStdString();
  }
}

TEST_F(ModalWindowsTest, WithoutATimerNeitherWindowIsMadeAndNothingShows) {
  const qsizetype before = QApplication::topLevelWidgets().size();
  // The refusal is set before each constructor, so that the second window meets it as well as the
  // first.
  clock.refuseArms(1);
  EXPECT_THROW(TfrmDepart(), platform::EOutOfResources);
  clock.refuseArms(1);
  EXPECT_THROW(TfrmGameOver(), platform::EOutOfResources);
  // No event loop runs in this test, so deletions put off with deleteLater would still be pending.
  // They are carried out here, before the top-level windows are counted again.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

}  // namespace
}  // namespace ui::testing
