// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Best scores through a whole game on the fake board, in virtual time: the name asked after the
// game over, what the answer becomes, the table shown and kept, and what a store that fails does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/best_score_store.h"
#include "game_fixture.h"
#include "platform/core/errors.h"

namespace game::testing {
namespace {

// A store in memory: the default table, the records it was handed, and a failure on demand.
class MemoryStore final : public BestScoreStore {
 public:
  BestScores Load() override { return table; }
  BestScores Save(const ScoreEntry& record) override {
    handed.push_back(record);
    if (failNextSave) {
      failNextSave = false;
      throw platform::Exception("Impossible d'enregistrer les meilleurs scores : plus de place sur le disque.");
    }
    table.Insert(record);
    return table;
  }

  BestScores table = BestScores::Default();
  std::vector<ScoreEntry> handed;
  bool failNextSave = false;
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
  store.failNextSave = true;
  scoreAndDie(1);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(game.Best.Entries()[0], (ScoreEntry{"Anne", 10}));
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 10}));
  EXPECT_FALSE(game.TimerSnake.Enabled());

  // The game goes on; the next record is handed to the store in its turn.
  scoreAndDie(2);
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(store.handed, (std::vector<ScoreEntry>{{"Anne", 10}, {"Anne", 20}}));
  EXPECT_EQ(board.bestShown[0], (ScoreEntry{"Anne", 20}));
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
}

}  // namespace
}  // namespace game::testing
