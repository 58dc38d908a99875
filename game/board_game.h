// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's game half: the state of a game and the operations that run it. It owns the
// tick and blink timers and reaches every other board component through BoardComponents.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "game/best_score_store.h"
#include "game/best_scores.h"
#include "game/board_components.h"
#include "game/ufrmSnake.h"
#include "platform/core/timer.h"

namespace game {

class BoardGame {
 public:
  // Makes the sprite set if it does not exist yet (throws as CreatePictures() does). The
  // timers run on the clock given, which also seeds the frog's placements.
  explicit BoardGame(BoardComponents& components,
                     platform::TimerBackend& clock = platform::applicationTimerBackend());
  BoardGame(const BoardGame&) = delete;
  BoardGame& operator=(const BoardGame&) = delete;

  // Snake segments and movement.
  void MakeStartingSnake();
  void MoveSnake(std::int32_t StepCol, std::int32_t StepRow);
  void OrientSegment(std::int32_t StepCol, std::int32_t StepRow, std::size_t Index);

  // Rules of play.
  bool HeadIsSafe() const;
  void PlaceFrog();
  bool EatFrog();
  void ShowScore();
  void GrowSnake();
  void SpeedUp();

  // Game control: the handlers of the menu entry, the timers and the keys.
  void Nouveau1Click();
  void TimerSnakeTimer();
  void TimerPauseTimer();
  void FormKeyDown(std::uint16_t Key);
  void EndGame();
  // Closing the board releases the game's segments.
  void FormClose();

  // Best scores: the table is read from the store and shown, and each record is kept in it.
  // Without a store the table lives as long as the game. The default table shows until the
  // store's reading answers. A record shows in the panel at once, merged into the table as
  // shown; the store's table replaces it once the store answers, with the records still on
  // their way merged in. No game waits for the store.
  void UseBestScoreStore(BestScoreStore& store);
  // Offers the account's login name for the next record, unless a name is offered already. Read
  // once, while the program waits for the player or at the latest when a game begins: the board
  // shows none of it at start.
  void OfferLoginName();

  // Null until the first game; the finished snake stays after a game over.
  std::unique_ptr<TSegmentList> Segments;
  std::int32_t FrogCol = 0;
  std::int32_t FrogRow = 0;
  std::int32_t Score = 0;
  std::int32_t DirCol = 0;
  std::int32_t DirRow = 0;
  std::uint16_t LastArrow = 0;

  // The table of best scores as shown, and the name the next record is offered under: the one
  // given last, at first the account's login name (see OfferLoginName; OfferedName: not yet cut
  // to a name's length).
  BestScores Best;
  std::string BestScoreName;

  platform::TTimer TimerSnake;
  platform::TTimer TimerPause;

 private:
  struct Step {
    std::int32_t col;
    std::int32_t row;
  };

  void TogglePause();
  bool loginNameRead_ = false;
  // After a game over: asks the name for a score that enters the table, shows and keeps it.
  void RecordBestScore();
  void TakeLoadAnswer(const LoadAnswer& answer);
  void TakeSaveAnswer(const SaveAnswer& answer);
  // Says what the store has to say: a game under way waits, paused as P pauses it, meanwhile.
  void Tell(const std::string& message);
  bool TurnsBackOntoNeck(std::int32_t StepCol, std::int32_t StepRow) const;
  void Steer(std::uint16_t Key, std::int32_t StepCol, std::int32_t StepRow);
  void TakeHeldStep();

  BoardComponents& components_;
  platform::TimerBackend& clock_;
  BestScoreStore* store_ = nullptr;
  // The records handed to the store whose answer has not come yet, oldest first.
  std::deque<ScoreEntry> savesUnanswered_;
  // An answer that comes once the game is gone finds this gone too, and does nothing.
  std::shared_ptr<const bool> listening_ = std::make_shared<const bool>(true);
  // The step of an accepted arrow that would have turned the head straight back onto its
  // neck: it waits for the next tick's move, then becomes the step.
  std::optional<Step> heldStep_;
};

}  // namespace game
