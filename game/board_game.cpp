// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board_game.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <random>
#include <string>

#include "game/constants.h"
#include "game/uPictures.h"
#include "platform/core/dispatch.h"
#include "platform/core/key_codes.h"
#include "platform/core/login_name.h"

namespace game {

using platform::kKeyDown;
using platform::kKeyEscape;
using platform::kKeyLeft;
using platform::kKeyP;
using platform::kKeyRight;
using platform::kKeyUp;

BoardGame::BoardGame(BoardComponents& components, platform::TimerBackend& clock)
    : Best(BestScores::Default()),
      TimerSnake(clock),
      TimerPause(clock),
      components_(components),
      clock_(clock) {
  CreatePictures();
  TimerSnake.SetEnabled(false);
  TimerSnake.SetInterval(kStartInterval);
  TimerSnake.SetOnTimer([this] { TimerSnakeTimer(); });
  TimerPause.SetEnabled(false);
  TimerPause.SetInterval(kBlinkInterval);
  TimerPause.SetOnTimer([this] { TimerPauseTimer(); });
}

// ---- Snake segments and movement ------------------------------------------------------------

void BoardGame::MakeStartingSnake() {
  Segments = std::make_unique<TSegmentList>();
  Segments->push_back(std::make_unique<TSnake>(skHead, 4, 4));
  Segments->push_back(std::make_unique<TSnake>(skBody, 3, 4));
  Segments->push_back(std::make_unique<TSnake>(skTail, 2, 4));
}

void BoardGame::MoveSnake(std::int32_t StepCol, std::int32_t StepRow) {
  if (!Segments || Segments->empty()) return;
  TSegmentList& segments = *Segments;
  // From the tail forwards: each segment takes the cell the one ahead of it held before.
  for (std::size_t i = segments.size() - 1; i >= 1; --i) {
    TSnake& segment = *segments[i];
    const TSnake& ahead = *segments[i - 1];
    const std::int32_t stepCol = ahead.Col - segment.Col;
    const std::int32_t stepRow = ahead.Row - segment.Row;
    if (stepCol != 0 || stepRow != 0) OrientSegment(stepCol, stepRow, i);
    segment.Col = ahead.Col;
    segment.Row = ahead.Row;
  }
  TSnake& head = *segments.front();
  head.Col += StepCol;
  head.Row += StepRow;
  // The head always faces the way it travels.
  OrientSegment(StepCol, StepRow, 0);
}

void BoardGame::OrientSegment(std::int32_t StepCol, std::int32_t StepRow, std::size_t Index) {
  assert(Pictures != nullptr);
  struct Facing {
    const platform::Bitmap& head;
    const platform::Bitmap& body;
    const platform::Bitmap& tail;
  };
  const TPictures& p = *Pictures;
  const auto facing = [&]() -> std::optional<Facing> {
    // The column step decides first; the row step only when the column step is 0.
    if (StepCol == 1) return Facing{p.HeadRight, p.BodyRight, p.BackRight};
    if (StepCol == -1) return Facing{p.HeadLeft, p.BodyLeft, p.BackLeft};
    if (StepCol != 0) return std::nullopt;
    if (StepRow == 1) return Facing{p.HeadDown, p.BodyDown, p.BackDown};
    if (StepRow == -1) return Facing{p.HeadUp, p.BodyUp, p.BackUp};
    return std::nullopt;
  }();
  if (!facing) return;
  TSnake& segment = *(*Segments)[Index];
  switch (segment.Kind) {
    case skHead: segment.Picture = &facing->head; break;
    case skBody: segment.Picture = &facing->body; break;
    case skTail: segment.Picture = &facing->tail; break;
    default: break;
  }
}

// ---- Rules of play --------------------------------------------------------------------------

bool BoardGame::HeadIsSafe() const {
  assert(Segments && !Segments->empty());
  const TSegmentList& segments = *Segments;
  const TSnake& head = *segments.front();
  if (head.Col < 0 || head.Col >= kBoardColumns || head.Row < 0 || head.Row >= kBoardRows) return false;
  return std::none_of(segments.begin() + 1, segments.end(), [&](const std::unique_ptr<TSnake>& segment) {
    return segment->Col == head.Col && segment->Row == head.Row;
  });
}

void BoardGame::PlaceFrog() {
  // Reseeded at every placement, so that no two games see the same frogs.
  std::mt19937 engine(static_cast<std::mt19937::result_type>(clock_.nowNanoseconds()));
  std::uniform_int_distribution<std::int32_t> cell(0, kFrogCells - 1);
  FrogCol = cell(engine);
  FrogRow = cell(engine);
}

bool BoardGame::EatFrog() {
  const TSnake& head = *Segments->front();
  if (head.Col != FrogCol || head.Row != FrogRow) return false;
  Score += kPointsPerFrog;
  ShowScore();
  return true;
}

void BoardGame::ShowScore() { components_.SetScoreText(std::to_string(Score)); }

void BoardGame::GrowSnake() {
  const TSnake& tail = *Segments->back();
  Segments->insert(Segments->end() - 1, std::make_unique<TSnake>(skBody, tail.Col, tail.Row));
}

void BoardGame::SpeedUp() {
  // A new interval starts the period afresh: the next tick comes one full new interval after
  // the frog. Should no timer be had for it, the tick goes on at its old pace.
  TimerSnake.SetInterval(std::max(kFastestInterval, TimerSnake.Interval() * 19 / 20));
  TimerSnake.SetEnabled(true);
}

// ---- Game control ---------------------------------------------------------------------------

void BoardGame::Nouveau1Click() {
  OfferLoginName();
  // The game under way stops before the countdown; should the countdown fail to come up, it
  // goes on as it was.
  const bool wasRunning = TimerSnake.Enabled();
  const bool wasBlinking = TimerPause.Enabled();
  const bool labelWasShown = components_.PauseLabelVisible();
  TimerSnake.SetEnabled(false);
  TimerPause.SetEnabled(false);
  components_.HidePauseLabel();
  try {
    components_.ShowCountdown();
  } catch (...) {
    if (labelWasShown) components_.ShowPauseLabel();
    try {
      TimerPause.SetEnabled(wasBlinking);
      TimerSnake.SetEnabled(wasRunning);
    } catch (...) {
      // The countdown's error is the one reported.
    }
    throw;
  }

  MakeStartingSnake();
  DirCol = 1;
  DirRow = 0;
  heldStep_.reset();
  LastArrow = kKeyRight;
  Score = 0;
  TimerSnake.SetInterval(kStartInterval);
  ShowScore();
  PlaceFrog();
  try {
    TimerSnake.SetEnabled(true);
  } catch (...) {
    // No game starts: the new snake stands as a finished game would, ready for the next one.
    components_.HideGrid();
    components_.ShowScorePanel();
    throw;
  }
  components_.ShowGrid();
  components_.ShowScorePanel();
}

void BoardGame::TimerSnakeTimer() {
  if (!Segments) return;
  // The repaint shows the state before this tick's move: the display runs one tick behind.
  components_.RefreshGrid();
  MoveSnake(DirCol, DirRow);
  TakeHeldStep();
  if (!HeadIsSafe()) {
    EndGame();
    return;
  }
  if (EatFrog()) {
    PlaceFrog();
    GrowSnake();
    SpeedUp();
  }
}

void BoardGame::TimerPauseTimer() {
  if (components_.PauseLabelVisible()) {
    components_.HidePauseLabel();
  } else {
    components_.ShowPauseLabel();
  }
}

bool BoardGame::TurnsBackOntoNeck(std::int32_t StepCol, std::int32_t StepRow) const {
  if (!Segments || Segments->size() < 2) return false;
  const TSnake& head = *(*Segments)[0];
  const TSnake& neck = *(*Segments)[1];
  return head.Col + StepCol == neck.Col && head.Row + StepRow == neck.Row;
}

void BoardGame::Steer(std::uint16_t Key, std::int32_t StepCol, std::int32_t StepRow) {
  LastArrow = Key;
  if (TurnsBackOntoNeck(StepCol, StepRow)) {
    // A second quick arrow of a U-turn: the tick to come still takes the turn already set, and
    // this one the tick after.
    heldStep_ = Step{StepCol, StepRow};
    return;
  }
  heldStep_.reset();
  DirCol = StepCol;
  DirRow = StepRow;
}

void BoardGame::TakeHeldStep() {
  if (!heldStep_) return;
  // Never onto the new neck: whenever the last move and the step agree (after a tick, at a new
  // game), the step is the last accepted arrow's, so the guard refuses the way back. An arrow
  // is held only after a turn across the line of travel has been accepted, and that turn is the
  // move just made: the held step, back along the old line, lies across the new one.
  assert(!TurnsBackOntoNeck(heldStep_->col, heldStep_->row));
  DirCol = heldStep_->col;
  DirRow = heldStep_->row;
  heldStep_.reset();
}

void BoardGame::FormKeyDown(std::uint16_t Key) {
  if (Key == kKeyUp && LastArrow != kKeyDown) Steer(Key, 0, -1);
  if (Key == kKeyDown && LastArrow != kKeyUp) Steer(Key, 0, 1);
  if (Key == kKeyRight && LastArrow != kKeyLeft) Steer(Key, 1, 0);
  if (Key == kKeyLeft && LastArrow != kKeyRight) Steer(Key, -1, 0);
  if (Key == kKeyP) TogglePause();
  if (Key == kKeyEscape) components_.CloseBoard();
}

void BoardGame::TogglePause() {
  if (TimerSnake.Enabled()) {
    // The blink starts first: should it fail, the game simply goes on running.
    TimerPause.SetEnabled(true);
    TimerSnake.SetEnabled(false);
  } else if (TimerPause.Enabled()) {
    TimerSnake.SetEnabled(true);
    TimerPause.SetEnabled(false);
    components_.HidePauseLabel();
  }
  // Outside a running or paused game P does nothing.
}

void BoardGame::EndGame() {
  TimerSnake.SetEnabled(false);
  components_.HideGrid();
  try {
    components_.ShowGameOver();
  } catch (...) {
    // The game-over window could not come up: the record is still asked for and kept.
    RecordBestScore();
    throw;
  }
  RecordBestScore();
}

void BoardGame::RecordBestScore() {
  if (!Best.Enters(Score)) return;
  BestScoreName = CleanName(components_.AskBestScoreName(BestScoreName), BestScoreName);
  const ScoreEntry record{BestScoreName, Score};
  Best.Insert(record);
  components_.ShowBestScores(Best.Entries());
  if (store_ == nullptr) return;
  savesUnanswered_.push_back(record);
  store_->Save(record, [this, listening = std::weak_ptr<const bool>(listening_)](const SaveAnswer& answer) {
    if (listening.expired()) return;
    TakeSaveAnswer(answer);
  });
}

void BoardGame::TakeSaveAnswer(const SaveAnswer& answer) {
  assert(!savesUnanswered_.empty());
  savesUnanswered_.pop_front();
  if (answer.kept) {
    // The store keeps records one after the other: those handed after this one are not in its
    // table yet.
    Best = *answer.kept;
    for (const ScoreEntry& record : savesUnanswered_) Best.Insert(record);
    components_.ShowBestScores(Best.Entries());
  }
  // Refused, the record stays in the table shown, and the store keeps it with the next one.
  if (!answer.notice.empty()) Tell(answer.notice);
  if (!answer.kept) Tell(answer.failure);
}

void BoardGame::TakeLoadAnswer(const LoadAnswer& answer) {
  // Records given meanwhile are on their way to the store, after the reading.
  Best = answer.table;
  for (const ScoreEntry& record : savesUnanswered_) Best.Insert(record);
  components_.ShowBestScores(Best.Entries());
  if (!answer.notice.empty()) Tell(answer.notice);
}

void BoardGame::Tell(const std::string& message) {
  // The answer may come in the middle of a game: the snake waits while the player reads.
  if (TimerSnake.Enabled()) TogglePause();
  platform::reportError(message);
}

void BoardGame::UseBestScoreStore(BestScoreStore& store) {
  store_ = &store;
  components_.ShowBestScores(Best.Entries());
  store.Load([this, listening = std::weak_ptr<const bool>(listening_)](const LoadAnswer& answer) {
    if (listening.expired()) return;
    TakeLoadAnswer(answer);
  });
}

void BoardGame::OfferLoginName() {
  if (loginNameRead_) return;
  loginNameRead_ = true;
  if (BestScoreName.empty()) BestScoreName = OfferedName(platform::loginName());
}

void BoardGame::FormClose() { Segments.reset(); }

}  // namespace game
