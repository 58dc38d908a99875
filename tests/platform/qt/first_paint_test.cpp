// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The work the program puts off until a window is on the screen.
#include "platform/qt/windows/first_paint.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>

namespace {

// Events handled, a few rounds at most, until `done` holds.
template <typename Condition>
void handleEventsUntil(Condition done) {
  for (int round = 0; round < 100 && !done(); ++round) QCoreApplication::processEvents();
}

TEST(FirstPaint, TheWorkRunsOnceFromTheEventLoopAfterTheWindowIsShown) {
  QWidget window;
  window.resize(200, 100);
  window.show();
  int calls = 0;
  platform::afterFirstPaint(window, [&] { ++calls; });
  EXPECT_EQ(calls, 0) << "not before the event loop";
  handleEventsUntil([&] { return calls > 0; });
  EXPECT_EQ(calls, 1);
  window.hide();
  window.show();
  handleEventsUntil([] { return false; });
  EXPECT_EQ(calls, 1) << "once";
}

TEST(FirstPaint, TheWorkOfAWindowShownLaterWaitsForItAndGoesWithAWindowThatNeverShows) {
  int shownCalls = 0, goneCalls = 0;
  QWidget later;
  later.resize(200, 100);
  platform::afterFirstPaint(later, [&] { ++shownCalls; });
  auto gone = std::make_unique<QWidget>();
  platform::afterFirstPaint(*gone, [&] { ++goneCalls; });
  handleEventsUntil([] { return false; });
  EXPECT_EQ(shownCalls, 0) << "the window is not shown yet";
  gone.reset();
  later.show();
  handleEventsUntil([&] { return shownCalls > 0; });
  EXPECT_EQ(shownCalls, 1);
  EXPECT_EQ(goneCalls, 0);
}

}  // namespace
