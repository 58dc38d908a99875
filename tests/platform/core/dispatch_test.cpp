// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/core/dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"

namespace {

TEST(Dispatch, AnEscapingErrorIsReportedWithItsMessageAndTheCallerGoesOn) {
  std::vector<std::string> reported;
  platform::ScopedErrorHandler recorder([&](std::string_view message) { reported.emplace_back(message); });
  int stepsTaken = 0;
  platform::dispatch([&] {
    // Counted before the throw, so the final total of 2 shows that this callable ran and that a
    // later dispatch still worked.
    ++stepsTaken;
    throw platform::EOutOfResources(platform::kNoTimersMessage);
  });
  platform::dispatch([&] { throw std::runtime_error("plain"); });
  // An int is no std::exception and carries no message, so the fixed text "Erreur inconnue" is
  // reported in its place.
  platform::dispatch([] { throw 42; });
  platform::dispatch([&] { ++stepsTaken; });
  EXPECT_EQ(stepsTaken, 2);
  EXPECT_EQ(reported, (std::vector<std::string>{"Pas assez de timers disponibles", "plain", "Erreur inconnue"}));
}

TEST(Dispatch, AFailingErrorHandlerDoesNotEscapeEither) {
  // The handler itself throws while the first error is being reported, so dispatch has to contain
  // both exceptions.
  platform::ScopedErrorHandler failing([](std::string_view) { throw std::runtime_error("handler failed"); });
  EXPECT_NO_THROW(platform::dispatch([] { throw std::runtime_error("first"); }));
}

TEST(Dispatch, AScopedHandlerPutsThePreviousOneBack) {
  std::vector<std::string> outer, inner;
  platform::ScopedErrorHandler outerRecorder([&](std::string_view message) { outer.emplace_back(message); });
  {
    // Replaces the outer handler until the end of this block, where its destructor reinstates it;
    // the outer list therefore never receives "inner".
    platform::ScopedErrorHandler innerRecorder([&](std::string_view message) { inner.emplace_back(message); });
    platform::reportError("inner");
  }
  platform::reportError("outer");
  EXPECT_EQ(inner, (std::vector<std::string>{"inner"}));
  EXPECT_EQ(outer, (std::vector<std::string>{"outer"}));
}

}  // namespace
