// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the table of best scores is kept between runs of the program. The board's game half
// reads it once and hands it each new record; the program keeps it in a file, tests in memory.
// Neither the reading nor a record waits for the place: both answer through the caller's loop.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/best_scores.h"

namespace game {

// What became of a record handed to the store: the table as kept now (with whatever another
// run of the program kept meanwhile), or, when the record could not be kept, why, in one French
// sentence naming the place and the reason; the record is then kept again with the next one.
// Either way the store may have something to tell the player besides (a file it found unreadable
// and set aside).
struct SaveAnswer {
  std::optional<BestScores> kept;
  std::string failure;
  std::string notice;
};

// What the store read: the table as kept (the default table when none is kept yet, or when what
// is kept cannot be read, which the store then keeps aside), and what it has to tell the player
// about it, in one French sentence; nothing when all went well.
struct LoadAnswer {
  BestScores table;
  std::string notice;
};

class BestScoreStore {
 public:
  using Loaded = std::function<void(const LoadAnswer& answer)>;
  using Answered = std::function<void(const SaveAnswer& answer)>;

  // Starts reading the table as kept and returns without waiting for the place it is kept in,
  // which may never answer; it never waits for another run of the program. `loaded` is called
  // once, on the caller's thread, as Save's answers are, and before the answer of any record
  // handed after; it may never come when the store waits for good.
  virtual void Load(Loaded loaded) = 0;
  // Starts keeping the record and returns without waiting for the place it is kept in, which
  // may take long or never answer (a network folder gone). `answered` is called once, on the
  // caller's thread: from its event loop once the record is kept or refused, or from within
  // Save for a store that has nothing to wait for. Records are kept, and answered, in the order
  // they were handed; an answer may never come when the store waits for good.
  virtual void Save(const ScoreEntry& record, Answered answered) = 0;

 protected:
  ~BestScoreStore() = default;
};

}  // namespace game
