// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the table of best scores is kept between runs of the program. The board's game half
// reads it once and hands it each new record; the program keeps it in a file, tests in memory.
#pragma once

#include "game/best_scores.h"

namespace game {

class BestScoreStore {
 public:
  // The table as kept: the default table when none is kept yet, or when what is kept cannot be
  // read (the store then tells the player itself, and keeps what it could not read aside).
  virtual BestScores Load() = 0;
  // Keeps the record with whatever is kept meanwhile (another run of the program may have kept
  // records of its own) and returns the table as kept now. Throws platform::Exception, its
  // message naming the place and the reason, when the record cannot be kept; the record is then
  // kept again with the next one.
  virtual BestScores Save(const ScoreEntry& record) = 0;

 protected:
  ~BestScoreStore() = default;
};

}  // namespace game
