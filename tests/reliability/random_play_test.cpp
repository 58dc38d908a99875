// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Random play on the real board in virtual time: keys of every code with and without Shift and
// Ctrl, "Nouvelle partie" at any moment, the help and about windows, P storms, Esc, windows
// closed early by the window manager, and time passing in steps of every length. After every
// event the board's rules hold. Seeded and reproducible: a failure names its seed.
//
// SERPENT_RANDOM_EVENTS (events per seed) and SERPENT_RANDOM_SEEDS (a count of seeds) make
// longer runs, SERPENT_RANDOM_SEED=N replays the one seed N that a failure names;
// bench/random-play.sh runs millions.
#include <gtest/gtest.h>

#include <QKeySequence>

#include <array>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

#include "board_fixture.h"

namespace reliability {
namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value ? std::strtoull(value, nullptr, 10) : fallback;
}

struct Figures {
  std::uint64_t events = 0;
  std::uint64_t games = 0;
  std::uint64_t frogs = 0;
  std::uint64_t runs = 0;
  std::uint64_t held = 0;  // arrows held for the tick after next
  std::map<std::string, std::uint64_t> states;
};

class RandomPlay : public BoardFixture {
 public:
  // Plays `events` random events from `seed`; stops at the first broken rule.
  void play(std::uint64_t seed, std::uint64_t events) {
    rng_.seed(seed);
    target_ = events;
    chasing_ = seed % 2 ? 20 : 75;  // a careless player, or one after the frogs
    // Several players at once: one may be inside a window it opened while the others act.
    std::array<std::unique_ptr<platform::TTimer>, 3> players;
    for (auto& player : players) {
      player = std::make_unique<platform::TTimer>(clock);
      platform::TTimer& timer = *player;
      timer.SetInterval(1 + static_cast<std::uint32_t>(rng_() % 400));
      timer.SetOnTimer([this, &timer] {
        if (failed_ || figures.events >= target_) {
          closeModal();  // so that every window shown returns to its caller
          return;
        }
        // A window closed by this event has not yet returned to the code that showed it: the
        // rules are checked once that code has gone on, by the next event or the checker.
        const QWidget* before = QApplication::activeModalWidget();
        act();
        if (before == nullptr || QApplication::activeModalWidget() == before) check();
        timer.SetInterval(nextPause());
      });
    }
    platform::TTimer checker(clock);  // the rules between two players' events, ticks included
    checker.SetInterval(37);
    checker.SetOnTimer([this] { check(); });

    while (!failed_ && figures.events < target_) {
      clock.advance(1000);
      if (!board->isVisible()) {  // Esc or "Quitter": the next run of the program
        ++figures.runs;
        openBoard();
        lastSegments_ = nullptr;
      }
    }
    while (QApplication::activeModalWidget() != nullptr) closeModal(), clock.advance(10);
  }

  Figures figures;
  std::string failure;

 private:
  std::uint32_t nextPause() {
    const std::uint32_t kind = rng_() % 20;
    if (kind == 0) return 1000 + static_cast<std::uint32_t>(rng_() % 4000);
    if (kind < 6) return 1 + static_cast<std::uint32_t>(rng_() % 20);
    return 1 + static_cast<std::uint32_t>(rng_() % 400);
  }

  Qt::KeyboardModifiers anyModifiers() {
    switch (rng_() % 6) {
      case 0: return Qt::ShiftModifier;
      case 1: return Qt::ControlModifier;
      case 2: return Qt::ShiftModifier | Qt::ControlModifier;
      default: return Qt::NoModifier;
    }
  }

  // Any key: mostly the game's, but every virtual-key code from 0 to 255 comes up.
  Qt::Key anyKey() {
    static constexpr Qt::Key game[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_P};
    static constexpr Qt::Key others[] = {Qt::Key_Space,  Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Home, Qt::Key_End,
                                         Qt::Key_PageUp, Qt::Key_F1,     Qt::Key_F4,     Qt::Key_Alt,  Qt::Key_Shift,
                                         Qt::Key_Control, Qt::Key_CapsLock, Qt::Key_Backspace, Qt::Key_Delete};
    const std::uint32_t kind = rng_() % 100;
    if (kind < 70) return game[rng_() % std::size(game)];
    if (kind < 80) return others[rng_() % std::size(others)];
    if (kind < 90) return static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(rng_() % 26));
    return static_cast<Qt::Key>(Qt::Key_0 + static_cast<int>(rng_() % 10));
  }

  // With SERPENT_RANDOM_TRACE set, every event is written to standard error as it happens.
  void trace(const std::string& what) {
    static const bool tracing = std::getenv("SERPENT_RANDOM_TRACE") != nullptr;
    if (tracing) std::cerr << clock.now() << " ms, " << nameOf(playStateOf(*board)) << ": " << what << "\n";
  }

  // The arrow a player chasing the frog presses: towards it, first along the longer way.
  Qt::Key towardsFrog() {
    const game::BoardGame& game = board->Game();
    if (!game.Segments) return Qt::Key_Right;
    const game::TSnake& head = *game.Segments->front();
    const int cols = game.FrogCol - head.Col;
    const int rows = game.FrogRow - head.Row;
    if (cols != 0 && (std::abs(cols) >= std::abs(rows) || rng_() % 4 == 0)) return cols > 0 ? Qt::Key_Right : Qt::Key_Left;
    if (rows != 0) return rows > 0 ? Qt::Key_Down : Qt::Key_Up;
    return rng_() % 2 ? Qt::Key_Up : Qt::Key_Down;
  }

  void act() {
    ++figures.events;
    if (!board->isVisible()) return;
    const std::uint32_t kind = rng_() % 1000;
    if (rng_() % 100 < chasing_) {
      const Qt::Key key = towardsFrog();
      trace("chasing the frog: " + QKeySequence(key).toString().toStdString());
      press(key);
    } else if (kind < 550) {
      const Qt::Key key = anyKey();
      const Qt::KeyboardModifiers modifiers = anyModifiers();
      trace("key " + QKeySequence(key | modifiers).toString().toStdString());
      press(key, modifiers);
    } else if (kind < 600) {
      const int storm = 1 + static_cast<int>(rng_() % 20);
      trace("P storm of " + std::to_string(storm));
      for (int p = 0; p < storm; ++p) press(Qt::Key_P, anyModifiers());
    } else if (kind < 700) {
      trace("Nouvelle partie");
      choose("Nouveau1");
    } else if (kind < 730) {
      const char* entry = rng_() % 2 ? "Aide1" : "APropos1";
      trace(entry);
      choose(entry);
    } else if (kind < 800) {
      trace("window manager's close");
      closeModal();
    } else if (kind < 850) {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        static constexpr Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_P, Qt::Key_Left};
        const Qt::Key key = keys[rng_() % std::size(keys)];
        trace("key on " + modal->objectName().toStdString() + ": " + QKeySequence(key).toString().toStdString());
        QTest::keyClick(modal, key);
      }
    } else if (kind < 853) {
      trace("Esc");
      press(Qt::Key_Escape);
    } else if (kind < 854) {
      trace("Quitter");
      choose("Quitter1");
    }
    // Otherwise time simply passes.
  }

  void check() {
    if (failed_ || !board) return;
    const PlayState now = playStateOf(*board);
    ++figures.states[nameOf(now)];
    const game::TSegmentList* segments = board->Game().Segments.get();
    if (segments != nullptr && segments != lastSegments_) ++figures.games;
    if (segments != nullptr && segments == lastSegments_ && segments->size() > lastLength_) {
      figures.frogs += segments->size() - lastLength_;
    }
    lastSegments_ = segments;
    lastLength_ = segments ? segments->size() : 0;
    const bool held = arrowHeld(*board);
    if (held && !lastHeld_) ++figures.held;
    lastHeld_ = held;
    const std::string broken = brokenRules(*board);
    if (!broken.empty() || !reported.empty()) {
      failed_ = true;
      failure = "after " + std::to_string(figures.events) + " events at " + std::to_string(clock.now()) + " ms:\n" +
                broken + (reported.empty() ? "" : "reported: " + reported.front());
    }
  }

  std::mt19937_64 rng_;
  std::uint64_t target_ = 0;
  std::uint32_t chasing_ = 0;  // the share of events, in percent, spent chasing the frog
  bool failed_ = false;
  const game::TSegmentList* lastSegments_ = nullptr;
  std::size_t lastLength_ = 0;
  bool lastHeld_ = false;
};

TEST_F(RandomPlay, EveryRuleHoldsAfterEveryEvent) {
  const std::uint64_t events = fromEnvironment("SERPENT_RANDOM_EVENTS", 4000);
  std::vector<std::uint64_t> seeds;
  if (const std::uint64_t one = fromEnvironment("SERPENT_RANDOM_SEED", 0); one != 0) {
    seeds.push_back(one);
  } else {
    const std::uint64_t count = fromEnvironment("SERPENT_RANDOM_SEEDS", 5);
    for (std::uint64_t i = 1; i <= count; ++i) seeds.push_back(0x5E27E47ull * i);
  }
  Figures total;
  for (const std::uint64_t seed : seeds) {
    play(seed, events);
    ASSERT_TRUE(failure.empty()) << "seed " << seed << " (SERPENT_RANDOM_SEED=" << seed << "), " << failure;
    total.events += figures.events;
    total.games += figures.games;
    total.frogs += figures.frogs;
    total.runs += figures.runs;
    total.held += figures.held;
    for (const auto& [name, count] : figures.states) total.states[name] += count;
    figures = {};
    openBoard();
  }
  std::cout << "random play: " << seeds.size() << " seeds, " << total.events << " events, " << total.games
            << " games, " << total.frogs << " frogs, " << total.runs << " programs closed, virtual "
            << clock.now() / 1000 << " s, " << total.held << " arrows held\n  states seen:";
  for (const auto& [name, count] : total.states) std::cout << " " << name << " " << count << ";";
  std::cout << "\n";
  for (const char* state : {"no game", "counting down", "running", "paused", "ending", "over"}) {
    EXPECT_GT(total.states[state], 0u) << "never reached: " << state;
  }
  EXPECT_GT(total.held, 0u) << "no arrow ever held for the tick after next";
}

}  // namespace
}  // namespace reliability
