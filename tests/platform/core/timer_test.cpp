// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/timer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/dispatch.h"
#include "platform/core/errors.h"
#include "tests/support/virtual_clock.h"

namespace {

using platform::EOutOfResources;
using platform::TTimer;
using test_support::VirtualClock;

// A timer on a virtual clock that records when it fired.
class TimerTest : public ::testing::Test {
 protected:
  // The handler keeps references to `into` and to the fixture, so both must outlive the timer.
  // Binding also starts the period of a timer that is enabled with a non-zero interval.
  void bind(TTimer& timer, std::vector<std::uint64_t>& into) {
    timer.SetOnTimer([this, &into] { into.push_back(clock.now()); });
  }

  // Timers are locals of the test bodies, so they are destroyed before this clock they refer to.
  VirtualClock clock;
  std::vector<std::string> reported;
  // Declared after `reported`, which its handler fills, so it is destroyed first and the previous
  // handler is back before the list goes.
  platform::ScopedErrorHandler recorder{[this](std::string_view message) { reported.emplace_back(message); }};
  std::vector<std::uint64_t> fired;
};

using Times = std::vector<std::uint64_t>;

TEST_F(TimerTest, ANewTimerIsEnabledWithOneSecondAndFiresEverySecondOnceBound) {
  TTimer timer(clock);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000u);
  clock.advance(1500);
  bind(timer, fired);  // bound at 1500: the period starts there
  // Runs to 5100, short of the next firing at 5500.
  clock.advance(3600);
  EXPECT_EQ(fired, (Times{2500, 3500, 4500}));
}

TEST_F(TimerTest, FiresOnlyWhileEnabledWithANonZeroInterval) {
  TTimer timer(clock);
  timer.SetEnabled(false);
  timer.SetInterval(200);
  bind(timer, fired);
  clock.advance(1000);
  EXPECT_TRUE(fired.empty());

  timer.SetEnabled(true);  // at 1000
  clock.advance(450);
  EXPECT_EQ(fired, (Times{1200, 1400}));

  timer.SetInterval(0);  // enabled, but an interval of 0 gives nothing
  EXPECT_TRUE(timer.Enabled());
  clock.advance(5000);
  EXPECT_EQ(fired, (Times{1200, 1400}));
  // The clock holds no pending request at all, so the timer is really stopped rather than firing
  // to no effect.
  EXPECT_EQ(clock.armedCount(), 0u);
}

TEST_F(TimerTest, SettingTheValueItHasChangesNothingWhileANewValueStartsThePeriodAfresh) {
  TTimer timer(clock);
  timer.SetInterval(200);
  bind(timer, fired);  // period from 0
  clock.advance(150);
  timer.SetInterval(200);
  timer.SetEnabled(true);
  // Ends at 250. Had the two calls at 150 restarted the period, the first firing would have moved
  // from 200 to 350.
  clock.advance(100);
  EXPECT_EQ(fired, (Times{200}));

  timer.SetInterval(300);  // at 250
  clock.advance(400);
  EXPECT_EQ(fired, (Times{200, 550}));

  timer.SetEnabled(false);  // at 650
  clock.advance(20);
  timer.SetEnabled(true);  // at 670
  // Ends exactly at 970, 300 after the restart: an advance includes events due at its last
  // instant.
  clock.advance(300);
  EXPECT_EQ(fired, (Times{200, 550, 970}));
}

TEST_F(TimerTest, AHandlerMayStopRetimeAndRestartItsOwnTimer) {
  TTimer timer(clock);
  timer.SetInterval(200);
  timer.SetOnTimer([&] {
    fired.push_back(clock.now());
    // Stopping first lets the interval change without starting a period; enabling then starts one
    // from now. Integer division shortens it step by step: 200, 190, 180 (from 180.5), 171, 162.
    timer.SetEnabled(false);
    timer.SetInterval(timer.Interval() * 19 / 20);
    timer.SetEnabled(true);
  });
  clock.advance(200 + 190 + 180 + 171);
  EXPECT_EQ(fired, (Times{200, 390, 570, 741}));
  EXPECT_EQ(timer.Interval(), 162u);
}

TEST_F(TimerTest, AnErrorInAHandlerIsReportedAndTheTimerKeepsFiring) {
  TTimer timer(clock);
  timer.SetInterval(100);
  timer.SetOnTimer([&] {
    fired.push_back(clock.now());
    // Leaves the handler at every firing, yet the advance runs on to 300 and the fixture's
    // recorder receives each message.
    throw std::runtime_error("boom");
  });
  clock.advance(300);
  EXPECT_EQ(fired, (Times{100, 200, 300}));
  EXPECT_EQ(reported, (std::vector<std::string>{"boom", "boom", "boom"}));
}

TEST_F(TimerTest, EventsComeInTimeOrderAndTiesInTheOrderTheTimersStarted) {
  std::vector<std::string> order;
  TTimer slow(clock), fast(clock), alsoSlow(clock);
  slow.SetInterval(300);
  fast.SetInterval(100);
  alsoSlow.SetInterval(300);
  slow.SetOnTimer([&] { order.push_back("slow@" + std::to_string(clock.now())); });
  fast.SetOnTimer([&] { order.push_back("fast@" + std::to_string(clock.now())); });
  alsoSlow.SetOnTimer([&] { order.push_back("alsoSlow@" + std::to_string(clock.now())); });
  clock.advance(300);
  // At 300 all three are due. `fast` comes between the others, in starting order, although its
  // last firing was at 200; a tie broken by the latest firing would put it last.
  EXPECT_EQ(order, (std::vector<std::string>{"fast@100", "fast@200", "slow@300", "fast@300", "alsoSlow@300"}));
}

TEST_F(TimerTest, WhenNoTimerCanBeHadStartingFailsAndTheTimerStaysStopped) {
  TTimer timer(clock);
  timer.SetEnabled(false);
  timer.SetInterval(200);
  bind(timer, fired);
  // Makes the clock turn down the next request for a timer, once.
  clock.refuseArms(1);
  try {
    timer.SetEnabled(true);
    FAIL() << "the timer started";
  } catch (const EOutOfResources& error) {
    EXPECT_STREQ(error.what(), "Pas assez de timers disponibles");
  }
  // The failed start must leave the timer disabled; otherwise the later SetEnabled(true) would
  // count as no change and start nothing.
  EXPECT_FALSE(timer.Enabled());
  clock.advance(1000);
  EXPECT_TRUE(fired.empty());

  timer.SetEnabled(true);  // the next request is granted, at 1000
  clock.advance(200);
  EXPECT_EQ(fired, (Times{1200}));
}

TEST_F(TimerTest, ARunningTimerRefusedANewScheduleKeepsItsOldOne) {
  TTimer timer(clock);
  timer.SetInterval(200);
  bind(timer, fired);
  clock.advance(250);
  clock.refuseArms(1);
  EXPECT_THROW(timer.SetInterval(300), EOutOfResources);
  EXPECT_EQ(timer.Interval(), 200u);
  EXPECT_TRUE(timer.Enabled());
  // Firing at 400 shows that the old period, counted from 200, survived the refusal; one restarted
  // at 250 would fire at 450.
  clock.advance(400);
  EXPECT_EQ(fired, (Times{200, 400, 600}));
}

TEST_F(TimerTest, ATimerWhoseHandlerWaitsInANestedLoopDoesNotFireAgainUntilItReturns) {
  TTimer outer(clock), inner(clock);
  outer.SetInterval(100);
  inner.SetInterval(70);
  std::vector<std::uint64_t> innerFired;
  bind(inner, innerFired);
  int depth = 0;
  outer.SetOnTimer([&] {
    // The depth returns to 0 when the handler ends, so a firing nested in its own handler would
    // make it 2.
    EXPECT_EQ(++depth, 1) << "fired inside its own handler at " << clock.now();
    fired.push_back(clock.now());
    if (fired.size() == 1) {
      const std::size_t before = innerFired.size();
      // At 100 `inner` has fired once, at 70, so four more firings end the wait at 70 * 5 = 350.
      // The outer firings due at 200 and 300 fall within it and are held back.
      clock.runUntil([&] { return innerFired.size() == before + 4; });  // until 350
    }
    --depth;
  });
  clock.advance(520);
  // Overdue on return, it fires once at once, then keeps its schedule.
  EXPECT_EQ(fired, (Times{100, 350, 400, 500}));
}

TEST_F(TimerTest, ADestroyedTimerFiresNoMore) {
  auto timer = std::make_unique<TTimer>(clock);
  bind(*timer, fired);
  // Destroyed while its period is running, so its pending request must be withdrawn from the clock
  // as well.
  timer.reset();
  clock.advance(5000);
  EXPECT_TRUE(fired.empty());
  EXPECT_EQ(clock.armedCount(), 0u);
}

TEST_F(TimerTest, AWaitThatNothingCanEndIsAnErrorNotAHang) {
  // With no timer armed, nothing could ever change the condition, so the wait throws.
  EXPECT_THROW(clock.runUntil([] { return false; }), std::logic_error);
  TTimer ticking(clock);
  bind(ticking, fired);
  // Here a timer keeps ticking, so the limit ends the wait: ten firings, from 1000 to 10000, fit
  // before 10500.
  EXPECT_THROW(clock.runUntil([] { return false; }, 10'500), std::logic_error);
  EXPECT_EQ(fired.size(), 10u);
  fired.clear();
  clock.runUntil([&] { return fired.size() == 3; });
  EXPECT_EQ(fired, (Times{11000, 12000, 13000}));
}

TEST_F(TimerTest, ANestedWaitInsideAHandlerLetsOtherTimersFireAndTheOuterAdvanceGoesOn) {
  TTimer blink(clock), outer(clock);
  blink.SetInterval(100);
  bind(blink, fired);
  outer.SetInterval(250);
  std::vector<std::uint64_t> outerFired;
  outer.SetOnTimer([&] {
    outerFired.push_back(clock.now());
    // Stopped so that it fires once; left running, it would be due again at 500.
    outer.SetEnabled(false);
    const std::size_t before = fired.size();
    // `blink` has fired at 100 and 200, so the wait ends with its firing at 500. The outer advance
    // then carries on to 1000, its end unmoved by the time spent here.
    clock.runUntil([&] { return fired.size() == before + 3; });  // a modal window of sorts
  });
  clock.advance(1000);
  EXPECT_EQ(outerFired, (Times{250}));
  EXPECT_EQ(fired, (Times{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
}

}  // namespace
