// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Best scores through a whole game on the fake board, in virtual time: the name asked after the
// game over, what the answer becomes, the table shown and kept, and what a store that fails does.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/best_score_store.h"
#include "game_fixture.h"
#include "platform/core/key_codes.h"

namespace game::testing {
namespace {

// A store in memory: the default table, the records it was handed, and answers that come only
// when the test gives them, each a table kept or a failure. It reads its table at once, unless
// told to hold its readings until the test answers them.
class MemoryStore final : public BestScoreStore {
 public:
  void Load(Loaded loaded) override {
    if (holdLoads) {
      loading.push_back(std::move(loaded));
    } else {
      loaded({table, {}});
    }
  }
  void answerLoad(const std::string& notice = {}) {
    ASSERT_FALSE(loading.empty()) << "no reading waits for its answer";
    Loaded loaded = std::move(loading.front());
    loading.pop_front();
    loaded({table, notice});
  }
  void Save(const ScoreEntry& record, Answered answered) override {
    handed.push_back(record);
    waiting.push_back({record, std::move(answered)});
  }

  // The oldest save answers: kept, or refused with `failure`; and with `notice` to tell besides.
  void answer(const std::string& failure = {}, const std::string& notice = {}) {
    ASSERT_FALSE(waiting.empty()) << "no save waits for its answer";
    auto [record, answered] = std::move(waiting.front());
    waiting.pop_front();
    // As a store does, a record refused is kept with the next one.
    if (!failure.empty()) {
      refused.push_back(record);
      answered({std::nullopt, failure, notice});
      return;
    }
    for (const ScoreEntry& earlier : refused) table.Insert(earlier);
    refused.clear();
    table.Insert(record);
    answered({table, {}, notice});
  }

  BestScores table = BestScores::Default();
  bool holdLoads = false;
  std::deque<Loaded> loading;
  std::vector<ScoreEntry> handed;
  std::deque<std::pair<ScoreEntry, Answered>> waiting;
  std::vector<ScoreEntry> refused;
};

class BestScoreRecordTest : public GameTest {
 protected:
  BestScoreRecordTest() {
    game.BestScoreName = "Anne";
    game.UseBestScoreStore(store);
  }

  // One game: `frogs` frogs eaten along row 4, then the snake runs into the right-hand wall.
  void scoreAndDie(int frogs) {
    platform::dispatch([&] { game.Nouveau1Click(); });
    for (int eaten = 0; eaten < frogs; ++eaten) {
      const TSnake& head = *game.Segments->front();
      game.FrogCol = head.Col + 1;
      game.FrogRow = head.Row;
      clock.runUntil([&] { return game.Score == 10 * (eaten + 1); });
    }
    game.FrogCol = 0;
    game.FrogRow = 18;
    clock.runUntil([&] { return !game.TimerSnake.Enabled(); });
  }

  MemoryStore store;
};

TEST_F(BestScoreRecordTest, TheTableIsReadFromTheStoreAndShownAtOnce) {
  EXPECT_EQ(board.bestShown, store.table.Entries());
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"AAAAA", 0}));
  EXPECT_EQ(board.bestShown[4], (ScoreEntry{"EEEEE", 0}));
}

struct Answer {
  const char* what;
  std::string typed;  // what the name window gives back
  std::string recorded;
};

void PrintTo(const Answer& answer, std::ostream* out) { *out << answer.what; }

class NameAnswerTest : public BestScoreRecordTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(NameAnswerTest, TheNameGivenAfterTheGameOverIsRecordedShownKeptAndOfferedNextTime) {
  const Answer& answer = GetParam();
  board.answerName = [&](const std::string&) {
    EXPECT_EQ(board.gameOversShown.size(), 1u) << "asked once the game-over window has closed";
    EXPECT_EQ(board.modalsUp, 0);
    EXPECT_FALSE(board.gridShown) << "the board stays as the game over left it";
    return answer.typed;
  };
  scoreAndDie(2);
  store.answer();

  EXPECT_EQ(board.namesAsked, (std::vector<std::string>{"Anne"}));
  const ScoreEntry record{answer.recorded, 20};
  EXPECT_EQ(store.handed, (std::vector<ScoreEntry>{record}));
  EXPECT_EQ(game.Best.Entries()[0], record);
  EXPECT_EQ(game.Best.Entries()[1], (ScoreEntry{"AAAAA", 0}));
  EXPECT_EQ(board.bestShown, game.Best.Entries());
  EXPECT_TRUE(reported.empty());

  // The next record is offered under the name given.
  board.answerName = nullptr;
  scoreAndDie(1);
  store.answer();
  EXPECT_EQ(board.namesAsked, (std::vector<std::string>{"Anne", answer.recorded}));
  EXPECT_EQ(game.Best.Entries()[1], (ScoreEntry{answer.recorded, 10}));
}

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, NameAnswerTest,
    ::testing::Values(Answer{"Typed", "Zoé", "Zoé"},
                      Answer{"ClosedOrEscKeepsThePrefilledName", "Anne", "Anne"},
                      Answer{"EmptyStandsForThePrefilledName", "", "Anne"},
                      Answer{"OnlySpacesStandForThePrefilledName", "   ", "Anne"},
                      Answer{"SpacesAroundAreTrimmed", "  Jean Paul  ", "Jean Paul"},
                      Answer{"TooLongIsCutToFifteenCharacters", "Maximilienne-Éléonore", "Maximilienne-Él"},
                      Answer{"ControlCharactersAreDropped", "Bo\nb\tby\x01", "Bobby"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(BestScoreRecordTest, NoNameIsAskedForAScoreThatDoesNotEnter) {
  scoreAndDie(0);  // 0 never enters
  EXPECT_TRUE(board.namesAsked.empty());

  for (int entered = 0; entered < 5; ++entered) store.table.Insert({"Ada", 30});
  game.UseBestScoreStore(store);
  scoreAndDie(3);  // 30, equal to the lowest: the earlier records keep their places
  scoreAndDie(1);
  EXPECT_TRUE(board.namesAsked.empty());
  EXPECT_TRUE(store.handed.empty());
}

TEST_F(BestScoreRecordTest, ARecordTheStoreCannotKeepIsReportedAndStaysInTheTable) {
  const std::string failure = "Impossible d'enregistrer les meilleurs scores : plus de place sur le disque.";
  scoreAndDie(1);
  store.answer(failure);
  EXPECT_EQ(reported, (std::vector<std::string>{failure}));
  EXPECT_EQ(game.Best.Entries()[0], (ScoreEntry{"Anne", 10}));
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 10}));
  EXPECT_FALSE(game.TimerSnake.Enabled());

  // The game goes on; the next record is handed to the store in its turn.
  scoreAndDie(2);
  store.answer();
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(store.handed, (std::vector<ScoreEntry>{{"Anne", 10}, {"Anne", 20}}));
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 20}));
  EXPECT_EQ(board.bestShown[1], (ScoreEntry{"Anne", 10}));
}

// The store may take long, or never answer: the panel shows the record at once, games go on,
// and the store's table (with what another run kept meanwhile) shows when it answers.
TEST_F(BestScoreRecordTest, NoGameWaitsForTheStoreWhoseTableShowsWhenItAnswers) {
  scoreAndDie(1);
  store.table.Insert({"Bob", 50});  // kept by another run since the table was read
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 10}));
  EXPECT_EQ(board.bestShown[1], (ScoreEntry{"AAAAA", 0}));

  platform::dispatch([&] { game.Nouveau1Click(); });
  const std::int32_t startColumn = game.Segments->front()->Col;
  clock.advance(200 * 3);
  EXPECT_EQ(game.Segments->front()->Col, startColumn + 3) << "the new game runs while the save waits";
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 10}));

  store.answer();
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Bob", 50}));
  EXPECT_EQ(board.bestShown[1], (ScoreEntry{"Anne", 10}));
  EXPECT_EQ(board.bestShown[2], (ScoreEntry{"AAAAA", 0}));
  EXPECT_EQ(game.Best.Entries(), board.bestShown);
  EXPECT_TRUE(game.TimerSnake.Enabled()) << "the answer leaves the game running";
  EXPECT_TRUE(reported.empty());
}

// A second record handed while the first one's save still waits: each answer shows the store's
// table with the records still on their way, none of them twice.
TEST_F(BestScoreRecordTest, RecordsStillOnTheirWayStayShownOnceEachAcrossTheAnswers) {
  scoreAndDie(1);
  scoreAndDie(2);
  store.table.Insert({"Bob", 50});
  const std::array<ScoreEntry, kBestScoreCount> bothRecords{
      ScoreEntry{"Anne", 20}, ScoreEntry{"Anne", 10}, ScoreEntry{"AAAAA", 0}, ScoreEntry{"BBBBB", 0},
      ScoreEntry{"CCCCC", 0}};
  EXPECT_EQ(board.bestShown, bothRecords);

  const std::array<ScoreEntry, kBestScoreCount> withBob{ScoreEntry{"Bob", 50}, ScoreEntry{"Anne", 20},
                                                        ScoreEntry{"Anne", 10}, ScoreEntry{"AAAAA", 0},
                                                        ScoreEntry{"BBBBB", 0}};
  store.answer();  // the file holds Bob's and the first record
  EXPECT_EQ(board.bestShown, withBob);
  store.answer();
  EXPECT_EQ(board.bestShown, withBob);
  EXPECT_EQ(store.table.Entries(), withBob);
}

// What the store has to say comes up over the board, possibly in the middle of the next game:
// that game waits, paused as P pauses it, until the player goes on with P.
struct SaidAnswer {
  const char* what;
  std::string failure;
  std::string notice;
  std::vector<std::string> reported;  // in this order
  bool keptShown;                     // the store's table shows
};

void PrintTo(const SaidAnswer& answer, std::ostream* out) { *out << answer.what; }

class SaidAnswerTest : public BestScoreRecordTest, public ::testing::WithParamInterface<SaidAnswer> {};

TEST_P(SaidAnswerTest, PausesTheGameUnderWayAndIsReported) {
  const SaidAnswer& said = GetParam();
  scoreAndDie(1);
  store.table.Insert({"Bob", 50});
  platform::dispatch([&] { game.Nouveau1Click(); });
  ASSERT_TRUE(game.TimerSnake.Enabled());

  store.answer(said.failure, said.notice);
  EXPECT_EQ(reported, said.reported);
  const bool paused = !said.reported.empty();
  EXPECT_EQ(game.TimerSnake.Enabled(), !paused);
  EXPECT_EQ(game.TimerPause.Enabled(), paused);
  EXPECT_EQ(board.bestShown[0], said.keptShown ? (ScoreEntry{"Bob", 50}) : (ScoreEntry{"Anne", 10}));
  if (paused) {
    game.FormKeyDown(platform::kKeyP);
    EXPECT_TRUE(game.TimerSnake.Enabled()) << "P goes on with the game";
  }
}

const std::string kRefused = "Impossible d'enregistrer les meilleurs scores : le fichier est verrouillé.";
const std::string kSetAside = "Le fichier des meilleurs scores était illisible ; il a été mis de côté.";

INSTANTIATE_TEST_SUITE_P(
    EveryAnswer, SaidAnswerTest,
    ::testing::Values(SaidAnswer{"KeptWithNothingToSayLeavesTheGameRunning", "", "", {}, true},
                      SaidAnswer{"Refused", kRefused, "", {kRefused}, false},
                      SaidAnswer{"KeptWithAFileSetAside", "", kSetAside, {kSetAside}, true},
                      SaidAnswer{"RefusedWithAFileSetAside", kRefused, kSetAside, {kSetAside, kRefused}, false}),
    [](const auto& info) { return std::string(info.param.what); });

// The store may take long to read its table, or never answer: the default table shows meanwhile
// and games go on. The table read shows when it answers, with the records made meanwhile, and
// what the store has to say about it pauses the game under way.
TEST_F(BestScoreRecordTest, UntilTheStoreHasReadItsTableTheDefaultShowsAndGamesGoOn) {
  store.holdLoads = true;
  store.table.Insert({"Bob", 50});
  game.UseBestScoreStore(store);
  EXPECT_EQ(board.bestShown, BestScores::Default().Entries());
  scoreAndDie(1);
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 10}));
  platform::dispatch([&] { game.Nouveau1Click(); });
  ASSERT_TRUE(game.TimerSnake.Enabled());

  store.answerLoad(kSetAside);
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Bob", 50}));
  EXPECT_EQ(board.bestShown[1], (ScoreEntry{"Anne", 10}));
  EXPECT_EQ(board.bestShown[2], (ScoreEntry{"AAAAA", 0}));
  EXPECT_EQ(reported, (std::vector<std::string>{kSetAside}));
  EXPECT_TRUE(game.TimerPause.Enabled()) << "the game waits while the player reads";

  store.answer();
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Bob", 50}));
  EXPECT_EQ(board.bestShown[1], (ScoreEntry{"Anne", 10}));
}

TEST_F(BestScoreRecordTest, AnAnswerThatComesOnceTheGameIsGoneChangesNothing) {
  {
    BoardGame gone(board);
    gone.BestScoreName = "Zoé";
    gone.UseBestScoreStore(store);
    board.game = &gone;
    platform::dispatch([&] { gone.Nouveau1Click(); });
    gone.FrogCol = 5;
    gone.FrogRow = 4;
    clock.runUntil([&] { return !gone.TimerSnake.Enabled(); });
    board.game = &game;
  }
  ASSERT_EQ(store.waiting.size(), 1u);
  board.bestShown = {};
  store.answer();
  EXPECT_EQ(board.bestShown, (std::array<ScoreEntry, kBestScoreCount>{}));
  EXPECT_EQ(store.table.Entries()[0].Name, "Zoé") << "the record is kept all the same";
}

TEST_F(BestScoreRecordTest, WithNoTimerForTheGameOverWindowTheRecordIsStillAskedAndKept) {
  platform::dispatch([&] { game.Nouveau1Click(); });
  game.FrogCol = 5;
  game.FrogRow = 4;
  clock.advance(200);
  ASSERT_EQ(game.Score, 10);
  game.FrogCol = 0;
  game.FrogRow = 18;
  clock.advance(200 * 14);  // one tick before the wall
  clock.refuseArms(1);
  clock.advance(200);
  EXPECT_EQ(reported, (std::vector<std::string>{"Pas assez de timers disponibles"}));
  EXPECT_EQ(board.namesAsked, (std::vector<std::string>{"Anne"}));
  EXPECT_EQ(store.handed, (std::vector<ScoreEntry>{{"Anne", 10}}));
  store.answer();
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 10}));
}

}  // namespace
}  // namespace game::testing
