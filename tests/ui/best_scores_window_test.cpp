// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The best scores on the real board, offscreen and in virtual time, kept in a data folder of the
// test's own: the name window after a game that scores, the panel, the file, the next run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/best_scores.h"
#include "game/uPictures.h"
#include "platform/core/errors.h"
#include "tests/support/ui_test.h"
#include "tests/ui/name_samples.h"
#include "ui/best_score_file.h"
#include "ui/ufrmMeilleurScore.h"
#include "ui/ufrmplateau.h"

namespace ui::testing {
namespace {

using test_support::childNamed;
using test_support::UiTest;

// Types the text into the widget a code point at a time, as a keyboard does: an emoji is one key,
// an accent typed apart is a key of its own.
void type(QWidget& widget, const QString& text) {
  for (const char32_t codePoint : text.toUcs4()) {
    const QString key = QString::fromUcs4(&codePoint, 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(&widget, &release);
  }
}

// Composes the text in the widget and commits it at once, as an input method or an emoji picker
// does with a character of many code points.
void commit(QWidget& widget, const QString& text) {
  QInputMethodEvent composing(text, {});
  QApplication::sendEvent(&widget, &composing);
  QInputMethodEvent committed;
  committed.setCommitString(text);
  QApplication::sendEvent(&widget, &committed);
}

void paste(QWidget& widget, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
}

// Saves that run only when the test runs them, on the test's thread: the board can be looked at
// while a save waits, and once it has answered.
class HeldSaves final : public SaveRunner {
 public:
  explicit HeldSaves(std::deque<std::function<void()>>& jobs) : jobs_(jobs) {}
  void Run(std::function<void()> job) override { jobs_.push_back(std::move(job)); }
  bool Finish(std::chrono::milliseconds) override { return jobs_.empty(); }

 private:
  std::deque<std::function<void()>>& jobs_;
};

class BestScoresTest : public UiTest {
 protected:
  BestScoresTest() {
    EXPECT_TRUE(dataHome_.isValid());
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    openBoard();
  }

  // A new run of the program on the same data folder, up to what it does once its first frame
  // is on the screen (getReady) or to just before it.
  void openBoard(bool getReady = true, std::unique_ptr<SaveRunner> runner = {}) {
    board_.reset();
    if (store_) saved();
    store_ = std::make_unique<BestScoreFile>(BestScoreFile::defaultPath(), std::move(runner));
    board_ = std::make_unique<Tfrmplateau>(store_.get());
    board_->Game().BestScoreName = "Anne";
    board_->show();
    if (getReady) board_->GetReady();
  }
  Tfrmplateau& board() { return *board_; }
  QString scoresPath() const { return dataHome_.path() + QStringLiteral("/jeu-du-serpent/scores"); }
  QByteArray scoresFile() const {
    QFile file(scoresPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString shown(const char* label) { return childNamed<QLabel>(board(), label).text(); }
  // The saves asked are done, and their answers let in as the program's loop lets them in.
  void saved() {
    ASSERT_TRUE(store_->FinishSaves(std::chrono::seconds(30))) << "a save still waits";
    QCoreApplication::processEvents();
  }

  // A game from the menu: `frogs` frogs eaten along row 4, then the wall; `answer` plays the
  // name window when it waits for the player.
  void scoreAndDie(int frogs, std::function<void(TfrmMeilleurScore&)> answer) {
    loop.setPlayer([&](QDialog& waiting) {
      auto* window = dynamic_cast<TfrmMeilleurScore*>(&waiting);
      ASSERT_NE(window, nullptr) << "waiting: " << waiting.objectName().toStdString();
      ++nameWindows;
      answer(*window);
    });
    childNamed<QAction>(board(), "Nouveau1").trigger();
    game::BoardGame& game = board().Game();
    for (int eaten = 0; eaten < frogs; ++eaten) {
      game.FrogCol = game.Segments->front()->Col + 1;
      game.FrogRow = game.Segments->front()->Row;
      clock.runUntil([&] { return game.Score == 10 * (eaten + 1); });
    }
    game.FrogCol = 0;
    game.FrogRow = 18;
    clock.runUntil([&] { return !game.TimerSnake.Enabled(); });
  }

  int nameWindows = 0;
  QTemporaryDir dataHome_;
  std::deque<std::function<void()>> heldSaves;

 private:
  // The board's answers never reach a board gone, nor a save a folder gone.
  struct SavedAtTheEnd {
    std::unique_ptr<BestScoreFile>& store;
    ~SavedAtTheEnd() {
      if (store) store->FinishSaves(std::chrono::seconds(30));
    }
  };

  std::unique_ptr<BestScoreFile> store_;
  SavedAtTheEnd savedAtTheEnd_{store_};
  std::unique_ptr<Tfrmplateau> board_;
};

TEST_F(BestScoresTest, BeforeAnyRecordThePanelShowsTheDefaultTableAndNothingIsWritten) {
  EXPECT_EQ(shown("Lahiscores"), "Hi-Scores");
  EXPECT_EQ(shown("LaNomHScore1"), "AAAAA");
  EXPECT_EQ(shown("LaNomHScore5"), "EEEEE");
  EXPECT_EQ(shown("LaHScore3"), "0");
  scoreAndDie(0, [](TfrmMeilleurScore&) { FAIL() << "a score of 0 asks no name"; });
  EXPECT_EQ(nameWindows, 0);
  EXPECT_FALSE(QDir(dataHome_.path()).exists(QStringLiteral("jeu-du-serpent")));
}

TEST_F(BestScoresTest, TheTableIsReadOnceTheFirstFrameIsUpNotBefore) {
  ASSERT_TRUE(QDir().mkpath(dataHome_.path() + "/jeu-du-serpent"));
  QFile file(scoresPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Zoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0");
  file.close();
  openBoard(false);
  EXPECT_NE(shown("LaNomHScore1"), "Zoé") << "read before the board was painted";
  // The board's first paint, then what it queued behind it; bounded by rounds, not by time.
  for (int round = 0; round < 50 && shown("LaNomHScore1") != "Zoé"; ++round) QApplication::processEvents();
  EXPECT_EQ(shown("LaNomHScore1"), "Zoé");
  EXPECT_EQ(shown("LaHScore1"), "20");
  EXPECT_EQ(board().Game().BestScoreName, "Anne") << "a name offered already stays";
}

TEST_F(BestScoresTest, TheNameTypedInItsWindowIsShownAtOnceKeptAndThereAtTheNextRun) {
  scoreAndDie(2, [&](TfrmMeilleurScore& window) {
    EXPECT_EQ(window.windowTitle(), "Meilleur score");
    // Two lines that break where a reader would, the exclamation mark kept by its word.
    EXPECT_EQ(childNamed<QLabel>(window, "Label1").text(), "Bravo\u00a0! Votre score entre au tableau\ndes meilleurs scores.");
    EXPECT_EQ(childNamed<QLabel>(window, "Label2").text(), "Votre nom :");
    auto& name = childNamed<QLineEdit>(window, "EdNom");
    EXPECT_EQ(name.text(), "Anne");
    EXPECT_EQ(name.selectedText(), "Anne") << "typing replaces it";
    EXPECT_EQ(QApplication::focusWidget(), &name);
    EXPECT_TRUE(childNamed<QPushButton>(window, "BtOK").isDefault());
    EXPECT_EQ(window.frameGeometry().center(), board().frameGeometry().center());
    EXPECT_TRUE(childNamed<QWidget>(board(), "Grille").isHidden()) << "the board stays as the game over left it";
    type(name, QStringLiteral("Zoé"));
    QTest::keyClick(&name, Qt::Key_Return);
  });
  EXPECT_EQ(nameWindows, 1);
  EXPECT_EQ(shown("LaNomHScore1"), "Zoé");
  EXPECT_EQ(shown("LaHScore1"), "20");
  EXPECT_EQ(shown("LaNomHScore2"), "AAAAA");
  saved();
  EXPECT_EQ(scoresFile(), QByteArray("Zoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0"));
  EXPECT_EQ(QDir(dataHome_.path() + "/jeu-du-serpent").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"scores", "scores.lock"}));

  // "Nouvelle partie" works as before, and the next record is offered under the name given.
  scoreAndDie(1, [&](TfrmMeilleurScore& window) {
    EXPECT_EQ(childNamed<QLineEdit>(window, "EdNom").text(), "Zoé");
    window.close();
  });
  saved();
  EXPECT_EQ(scoresFile(), QByteArray("Zoé 20\r\nZoé 10\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));

  openBoard();
  EXPECT_EQ(shown("LaNomHScore1"), "Zoé");
  EXPECT_EQ(shown("LaHScore1"), "20");
  EXPECT_EQ(shown("LaHScore2"), "10");
}

// The panel shows the record as soon as the name is given, a new game runs while the save waits,
// and the table the file holds (with what another run kept meanwhile) shows once it answers.
TEST_F(BestScoresTest, TheRecordShowsAtOnceNoGameWaitsForTheSaveAndTheFilesTableShowsWhenItAnswers) {
  openBoard(true, std::make_unique<HeldSaves>(heldSaves));
  scoreAndDie(1, [](TfrmMeilleurScore& window) { window.close(); });
  EXPECT_EQ(shown("LaNomHScore1"), "Anne");
  EXPECT_EQ(shown("LaNomHScore2"), "AAAAA");
  EXPECT_FALSE(QFile::exists(scoresPath())) << "saved before its turn";
  ASSERT_TRUE(QDir().mkpath(dataHome_.path() + "/jeu-du-serpent"));
  QFile other(scoresPath());
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("Bob 50\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0");
  other.close();

  childNamed<QAction>(board(), "Nouveau1").trigger();
  game::BoardGame& game = board().Game();
  ASSERT_TRUE(game.TimerSnake.Enabled());
  const std::int32_t column = game.Segments->front()->Col;
  clock.advance(200 * 3);
  EXPECT_EQ(game.Segments->front()->Col, column + 3);

  ASSERT_EQ(heldSaves.size(), 1u);
  heldSaves.front()();
  heldSaves.pop_front();
  EXPECT_EQ(shown("LaNomHScore1"), "Anne") << "answered outside the window's loop";
  QCoreApplication::processEvents();
  EXPECT_EQ(shown("LaNomHScore1"), "Bob");
  EXPECT_EQ(shown("LaNomHScore2"), "Anne");
  EXPECT_EQ(shown("LaHScore2"), "10");
  EXPECT_EQ(shown("LaNomHScore3"), "AAAAA");
  EXPECT_EQ(scoresFile(), QByteArray("Bob 50\r\nAnne 10\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));
  EXPECT_TRUE(game.TimerSnake.Enabled()) << "the game goes on";
}

TEST_F(BestScoresTest, EscOrTheCloseBoxKeepTheRecordUnderThePrefilledName) {
  const std::pair<const char*, std::function<void(TfrmMeilleurScore&)>> closings[] = {
      {"Esc", [](TfrmMeilleurScore& window) {
         type(childNamed<QLineEdit>(window, "EdNom"), QStringLiteral("Bob"));
         QTest::keyClick(&childNamed<QLineEdit>(window, "EdNom"), Qt::Key_Escape);
       }},
      {"close box", [](TfrmMeilleurScore& window) { window.close(); }},
  };
  int games = 0;
  for (const auto& [how, closing] : closings) {
    SCOPED_TRACE(how);
    scoreAndDie(1, closing);
    EXPECT_EQ(nameWindows, ++games);
    EXPECT_EQ(shown("LaNomHScore1"), "Anne");
  }
  saved();
  EXPECT_TRUE(scoresFile().startsWith("Anne 10\r\nAnne 10\r\nAAAAA 0\r\n"));
}

TEST_F(BestScoresTest, ANameTooLongForItsLabelIsCutWithAnEllipsisBeforeTheScore) {
  scoreAndDie(1, [](TfrmMeilleurScore& window) {
    type(childNamed<QLineEdit>(window, "EdNom"), QStringLiteral("WWWWWWWWWWWWWWW"));
    QTest::keyClick(&childNamed<QLineEdit>(window, "EdNom"), Qt::Key_Return);
  });
  const QLabel& name = childNamed<QLabel>(board(), "LaNomHScore1");
  const QLabel& score = childNamed<QLabel>(board(), "LaHScore1");
  EXPECT_TRUE(name.text().endsWith(QChar(0x2026))) << name.text().toStdString();
  EXPECT_TRUE(name.text().startsWith("WWW"));
  EXPECT_LT(name.geometry().right(), score.geometry().left());
  EXPECT_LE(name.fontMetrics().horizontalAdvance(name.text()), score.x() - name.x());
  EXPECT_EQ(name.toolTip(), "WWWWWWWWWWWWWWW");
  saved();
  EXPECT_TRUE(scoresFile().startsWith("WWWWWWWWWWWWWWW 10\r\n")) << "the file keeps the whole name";
}

// ---- The name as the player counts it ----------------------------------------------------------

using namespace name_samples;

struct TypedName {
  const char* what;
  std::function<void(QLineEdit&)> play;  // on the field, its pre-filled name selected
  QString field;                         // what the field holds then
  QString stored;                        // the name in the file and on the panel
};
void PrintTo(const TypedName& name, std::ostream* out) { *out << name.what; }

class NameTypedTest : public BestScoresTest, public ::testing::WithParamInterface<TypedName> {};

TEST_P(NameTypedTest, IsTakenWholeCharactersAtATimeUpToTheLimitAndStoredAsShown) {
  scoreAndDie(1, [&](TfrmMeilleurScore& window) {
    auto& field = childNamed<QLineEdit>(window, "EdNom");
    GetParam().play(field);
    EXPECT_EQ(field.text(), GetParam().field) << field.text().toStdString();
    QTest::keyClick(&field, Qt::Key_Return);
  });
  // A name too wide for its label shows whole in the tooltip.
  const auto shownName = [this] {
    const QLabel& label = childNamed<QLabel>(board(), "LaNomHScore1");
    return label.toolTip().isEmpty() ? label.text() : label.toolTip();
  };
  EXPECT_EQ(shownName(), GetParam().stored);
  saved();
  EXPECT_EQ(scoresFile(), GetParam().stored.toUtf8() + " 10\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0");
  openBoard();
  EXPECT_EQ(shownName(), GetParam().stored) << "read back as it was written";
}

const QString kThirteen = QStringLiteral("ABCDEFGHIJKLM");
const QString kFifteen = QStringLiteral("ABCDEFGHIJKLMNO");

INSTANTIATE_TEST_SUITE_P(
    Names, NameTypedTest,
    ::testing::Values(
        TypedName{"8 emoji typed stay 8 emoji", [](QLineEdit& field) { type(field, times(kSnake, 8)); },
                  times(kSnake, 8), times(kSnake, 8)},
        TypedName{"the 16th emoji is refused", [](QLineEdit& field) { type(field, times(kSnake, 16)); },
                  times(kSnake, 15), times(kSnake, 15)},
        TypedName{"the 16th letter is refused", [](QLineEdit& field) { type(field, kFifteen + "P"); }, kFifteen,
                  kFifteen},
        TypedName{"10 e typed with the accent apart are 10 e acute",
                  [](QLineEdit& field) { type(field, times(kDecomposedE, 10)); }, times(kComposedE, 10),
                  times(kComposedE, 10)},
        TypedName{"an accent typed at the limit joins its letter",
                  [](QLineEdit& field) { type(field, times(kDecomposedE, 15)); }, times(kComposedE, 15),
                  times(kComposedE, 15)},
        TypedName{"an accent that would make a 16th code point is refused",
                  [](QLineEdit& field) { type(field, QStringLiteral("ABCDEFGHIJKLMNq\u0301")); },
                  QStringLiteral("ABCDEFGHIJKLMNq"), QStringLiteral("ABCDEFGHIJKLMNq")},
        TypedName{"Hangul typed in jamo counts syllables", [](QLineEdit& field) { type(field, times(kHangulJamo, 16)); },
                  times(kHangulSyllable, 15), times(kHangulSyllable, 15)},
        TypedName{"skin-tone emoji from an input method, the one past the limit refused",
                  [](QLineEdit& field) {
                    for (int i = 0; i < 8; ++i) commit(field, kThumbUpMedium);
                  },
                  times(kThumbUpMedium, 7), times(kThumbUpMedium, 7)},
        TypedName{"a family that would straddle the limit is refused whole, a smaller emoji then fits",
                  [](QLineEdit& field) {
                    type(field, kThirteen);
                    commit(field, kFamily);
                    commit(field, kThumbUpMedium);
                  },
                  kThirteen + kThumbUpMedium, kThirteen + kThumbUpMedium},
        TypedName{"two families of seven code points fit, not three",
                  [](QLineEdit& field) {
                    for (int i = 0; i < 3; ++i) commit(field, kFamily);
                  },
                  times(kFamily, 2), times(kFamily, 2)},
        TypedName{"a right-to-left override is dropped as it is typed",
                  [](QLineEdit& field) { type(field, kRightToLeftOverride + "abc"); }, QStringLiteral("abc"),
                  QStringLiteral("abc")},
        TypedName{"a paste over the selection keeps what fits",
                  [](QLineEdit& field) { paste(field, kFifteen + "PQRST"); }, kFifteen, kFifteen},
        TypedName{"a paste in the middle keeps the whole characters that fit and the name's end",
                  [](QLineEdit& field) {
                    type(field, QStringLiteral("ABCDEFGHIJ"));
                    for (int i = 0; i < 5; ++i) QTest::keyClick(&field, Qt::Key_Left);
                    paste(field, times(kSnake, 7));
                  },
                  QStringLiteral("ABCDE") + times(kSnake, 5) + "FGHIJ", QStringLiteral("ABCDE") + times(kSnake, 5) + "FGHIJ"},
        TypedName{"a pasted family that would straddle the limit is refused whole",
                  [](QLineEdit& field) {
                    type(field, kThirteen);
                    paste(field, kFamily);
                  },
                  kThirteen, kThirteen},
        TypedName{"a paste of a whole page keeps its first characters",
                  [](QLineEdit& field) { paste(field, times(QStringLiteral("Page\t\u202E") + kFamily, 20000)); },
                  QStringLiteral("Page") + kFamily + "Page", QStringLiteral("Page") + kFamily + "Page"},
        TypedName{"a paste loses its controls and bidirectional controls",
                  [](QLineEdit& field) { paste(field, QStringLiteral("Zo\u202E\te\u0301\u2066")); },
                  QStringLiteral("Zo\u00E9"), QStringLiteral("Zo\u00E9")},
        TypedName{"spaces at the ends stay in the field and are trimmed from the name",
                  [](QLineEdit& field) { type(field, QStringLiteral(" Zo\u00E9  ")); }, QStringLiteral(" Zo\u00E9  "),
                  QStringLiteral("Zo\u00E9")}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(BestScoresTest, ALoginNameLongerThanANameIsOfferedAndKeptInWholeCharactersWithinTheLimit) {
  // 17 code points: a cut at 15 would leave a family of three.
  board().Game().BestScoreName = game::OfferedName((QStringLiteral("ABCDEFGHIJ") + kFamily).toStdString());
  scoreAndDie(1, [](TfrmMeilleurScore& window) {
    EXPECT_EQ(childNamed<QLineEdit>(window, "EdNom").text(), "ABCDEFGHIJ");
    window.close();
  });
  EXPECT_EQ(shown("LaNomHScore1"), "ABCDEFGHIJ");
}

}  // namespace
}  // namespace ui::testing
