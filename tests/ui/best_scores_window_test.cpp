// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The best scores on the real board, offscreen and in virtual time, kept in a data folder of the
// test's own: the name window after a game that scores, the panel, the file, the next run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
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
#include "ui/player_name.h"
#include "ui/ufrmMeilleurScore.h"
#include "ui/ufrmplateau.h"

namespace ui::testing {
namespace {

using test_support::childNamed;
using test_support::UiTest;

// Where the tests leave the pictures of what they lay out, to be looked at: beside the tests'
// program, in the build tree.
QString picturesFolder() {
  const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
  QDir().mkpath(folder);
  return folder;
}

// Types the text into the widget a code point at a time, as a keyboard does: an emoji is one key,
// an accent typed apart is a key of its own.
void type(QWidget& widget, const QString& text) {
  for (const char32_t codePoint : text.toUcs4()) {
    const QString key = QString::fromUcs4(&codePoint, 1);
    // The key code is left unknown, so the field has only the event's text to go by, which is the
    // same path for a letter, an emoji or a lone accent.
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
  // An event with no composition text ends the one under way, and its commit string goes in as one
  // piece. The field therefore has to accept or refuse the whole character at once, unlike in
  // type(), where it judges each code point.
  QInputMethodEvent committed;
  committed.setCommitString(text);
  QApplication::sendEvent(&widget, &committed);
}

void paste(QWidget& widget, const QString& text) {
  // The clipboard belongs to the whole application, so each paste sets its own text first; the key
  // shortcut then goes through the field's own handling of a paste.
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
    // This has to come before openBoard(): the store made there takes its default path from the
    // user's data folder.
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    openBoard();
  }

  // A new run of the program on the same data folder, up to what it does once its first frame
  // is on the screen, the table read and shown (getReady), or to just before it.
  void openBoard(bool getReady = true, std::unique_ptr<SaveRunner> runner = {}) {
    board_.reset();
    if (store_) saved();
    store_ = std::make_unique<BestScoreFile>(BestScoreFile::defaultPath(), std::move(runner));
    board_ = std::make_unique<Tfrmplateau>(store_.get());
    board_->Game().BestScoreName = "Anne";
    board_->show();
    if (!getReady) return;
    board_->GetReady();
    // Held saves let the reading through; the saves asked later stay held.
    if (!heldSaves.empty()) {
      heldSaves.front()();
      heldSaves.pop_front();
    }
    saved();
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
    // The player is called from inside the nested loop of the window, while clock.runUntil() below
    // is still firing the event that opened it. It has to close the window: if it is still open
    // afterwards with no timer left to fire, the loop throws.
    loop.setPlayer([&](QDialog& waiting) {
      auto* window = dynamic_cast<TfrmMeilleurScore*>(&waiting);
      ASSERT_NE(window, nullptr) << "waiting: " << waiting.objectName().toStdString();
      ++nameWindows;
      answer(*window);
    });
    childNamed<QAction>(board(), "Nouveau1").trigger();
    game::BoardGame& game = board().Game();
    for (int eaten = 0; eaten < frogs; ++eaten) {
      // The frog is put in the cell just right of the head, the front segment, so the snake eats
      // it by going straight on. It is placed anew for each round, from wherever the head has got
      // to.
      game.FrogCol = game.Segments->front()->Col + 1;
      game.FrogRow = game.Segments->front()->Row;
      // Each frog is worth 10 points, so the wait ends at 10 for the first and 20 for the second.
      // Nothing else moves the snake, and the next frog is not placed until this one has been
      // counted.
      clock.runUntil([&] { return game.Score == 10 * (eaten + 1); });
    }
    // Out of the snake's way, in another row, so that no further frog changes the score before the
    // wall.
    game.FrogCol = 0;
    game.FrogRow = 18;
    // The stopped snake timer marks the end of the game. The condition is tested between events
    // only, so a name window opened by an event has been answered and closed by the time this
    // returns.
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
  // The snake goes straight to the wall. Should a name window open all the same, the player fails
  // the test, and the count below would show it too.
  scoreAndDie(0, [](TfrmMeilleurScore&) { FAIL() << "a score of 0 asks no name"; });
  EXPECT_EQ(nameWindows, 0);
  // Even the folder must be missing: reading the table may leave neither a file nor a lock behind.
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
  // The board's first paint, then what it queued behind it, the reading's answer among it;
  // bounded by rounds, not by time.
  for (int round = 0; round < 50 && shown("LaNomHScore1") != "Zoé"; ++round) {
    QApplication::processEvents();
    saved();
  }
  EXPECT_EQ(shown("LaNomHScore1"), "Zoé");
  EXPECT_EQ(shown("LaHScore1"), "20");
  EXPECT_EQ(board().Game().BestScoreName, "Anne") << "a name offered already stays";
}

TEST_F(BestScoresTest, TheNameTypedInItsWindowIsShownAtOnceKeptAndThereAtTheNextRun) {
  scoreAndDie(2, [&](TfrmMeilleurScore& window) {
    EXPECT_EQ(window.windowTitle(), "Meilleur score");
    EXPECT_EQ(childNamed<QLabel>(window, "Label1").text(),
              "Bravo\u202F! Votre score de 20\u00A0points prend la 1\u02B3\u1D49\u00A0place des meilleurs scores.");
    EXPECT_EQ(childNamed<QLabel>(window, "Label2").text(), "Votre nom\u00A0:");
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

struct RecordSentence {
  std::int32_t score;
  std::size_t place;
  const char* sentence;
};

// In French typography: U+202F before "!" and between groups of digits, U+00A0 holding "points"
// and "place" to their numbers; the ordinal's letters raised.
TEST_F(BestScoresTest, TheNameWindowSaysTheScoreAndThePlaceItTakesOnTwoLinesAboveTheField) {
  const RecordSentence cases[] = {
      {20, 0, "Bravo\u202F! Votre score de 20\u00A0points prend la 1\u02B3\u1D49\u00A0place des meilleurs scores."},
      {120, 1, "Bravo\u202F! Votre score de 120\u00A0points prend la 2\u1D49\u00A0place des meilleurs scores."},
      {1250, 4, "Bravo\u202F! Votre score de 1\u202F250\u00A0points prend la 5\u1D49\u00A0place des meilleurs scores."},
      {2147483647, 2,
       "Bravo\u202F! Votre score de 2\u202F147\u202F483\u202F647\u00A0points prend la 3\u1D49\u00A0place des meilleurs "
       "scores."},
  };
  for (const RecordSentence& record : cases) {
    SCOPED_TRACE(record.score);
    TfrmMeilleurScore window("Anne", record.score, record.place, board());
    window.show();
    const QLabel& sentence = childNamed<QLabel>(window, "Label1");
    EXPECT_EQ(sentence.text(), QString::fromUtf8(record.sentence));
    const QFontMetrics metrics(sentence.font());
    const QRect lines = metrics.boundingRect(QRect(0, 0, sentence.width(), 1000), Qt::TextWordWrap, sentence.text());
    EXPECT_LT(lines.height(), 3 * metrics.lineSpacing()) << "more than two lines";
    EXPECT_LE(lines.height(), sentence.height()) << "cut at the bottom";
    EXPECT_LT(sentence.geometry().bottom(), childNamed<QLineEdit>(window, "EdNom").geometry().top());
    EXPECT_LE(sentence.geometry().right(), window.width() - sentence.x());
    EXPECT_TRUE(window.grab().save(picturesFolder() + QStringLiteral("/name-window-%1-at-ratio-%2.png")
                                       .arg(record.score)
                                       .arg(window.devicePixelRatio())));
  }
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

// ---- Every name the field takes shows whole in the panel ---------------------------------------

using namespace name_samples;

// Checks that each name label shows its entry's name whole: all of it, on one line or two, each
// line within the room before the score's column, the rows apart, inside the panel.
void expectWholeNames(const QWidget& board, const std::array<QString, game::kBestScoreCount>& names) {
  const QWidget& panel = childNamed<QWidget>(board, "PaAfficherHiScore");
  QRect above;
  for (std::size_t row = 0; row < names.size(); ++row) {
    const std::string number = std::to_string(row + 1);
    const QLabel& label = childNamed<QLabel>(board, ("LaNomHScore" + number).c_str());
    const QLabel& score = childNamed<QLabel>(board, ("LaHScore" + number).c_str());
    SCOPED_TRACE(names[row].toStdString());
    EXPECT_EQ(QString(label.text()).remove(QChar('\n')), names[row]) << label.text().toStdString();
    EXPECT_TRUE(label.toolTip().isEmpty()) << "a name shown whole needs no tooltip";
    const QStringList lines = label.text().split(QChar('\n'));
    EXPECT_LE(lines.size(), 2);
    const QFontMetrics metrics(label.font());
    for (const QString& line : lines) {
      EXPECT_LT(label.x() + metrics.horizontalAdvance(line.trimmed()), score.x()) << line.toStdString();
    }
    EXPECT_GE(label.height(), metrics.boundingRect(QRect(0, 0, 1000, 1000), 0, label.text()).height());
    EXPECT_TRUE(panel.rect().contains(label.geometry())) << "outside the panel";
    EXPECT_GT(label.geometry().top(), above.bottom()) << "runs into the row above";
    EXPECT_GE(label.font().pixelSize(), 7) << "too small to read";
    above = label.geometry();
  }
}

struct WideNames {
  const char* what;
  std::array<QString, game::kBestScoreCount> names;
};
void PrintTo(const WideNames& names, std::ostream* out) { *out << names.what; }

class WideNamesTest : public BestScoresTest, public ::testing::WithParamInterface<WideNames> {
 protected:
  void openWithTable(const std::array<QString, game::kBestScoreCount>& names) {
    ASSERT_TRUE(QDir().mkpath(dataHome_.path() + "/jeu-du-serpent"));
    QFile file(scoresPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (std::size_t row = 0; row < names.size(); ++row) {
      file.write((row ? "\r\n" : "") + names[row].toUtf8() + " " + QByteArray::number(50 - 10 * int(row)));
    }
    file.close();
    openBoard();
  }
};

TEST_P(WideNamesTest, ShowWholeInThePanel) {
  for (const QString& name : GetParam().names) {
    ASSERT_EQ(fittedName(name), name) << name.toStdString() << " is not a name the field takes";
  }
  openWithTable(GetParam().names);
  // The panel shows once a game has begun.
  childNamed<QAction>(board(), "Nouveau1").trigger();
  clock.runUntil([this] { return board().Game().TimerSnake.Enabled(); });
  ASSERT_TRUE(childNamed<QWidget>(board(), "PaAfficherHiScore").isVisible());
  expectWholeNames(board(), GetParam().names);
  // To be looked at: the board with the whole table, at the ratio the test runs at.
  const QString picture = picturesFolder() + QStringLiteral("/best-scores-%1-at-ratio-%2.png")
                              .arg(QString::fromLatin1(GetParam().what).replace(' ', '-'))
                              .arg(board().devicePixelRatio());
  EXPECT_TRUE(board().grab().save(picture));
}

const QString kCjk = QStringLiteral("\u65E5\u672C\u8A9E\u306E\u540D\u524D\u304C\u3044\u3061\u3070\u3093\u9577\u3044\u3067\u3059");

INSTANTIATE_TEST_SUITE_P(
    Names, WideNamesTest,
    ::testing::Values(
        WideNames{"wide Latin capitals",
                  {QStringLiteral("WWWWWWWWWWWWWWW"), QStringLiteral("MMMMMMMMMMMMMMM"), QStringLiteral("ABCDEFGHIJKLMNO"),
                   QStringLiteral("\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6\u00C6"),
                   QStringLiteral("@@@@@@@@@@@@@@@")}},
        WideNames{"emoji and CJK",
                  {times(kSnake, 15), kCjk, times(kThumbUpMedium, 7), times(kFamily, 2) + kSnake,
                   times(kHangulSyllable, 15)}},
        WideNames{"other scripts and fullwidth",
                  {times(QStringLiteral("\u0416"), 15), times(QStringLiteral("\u03A9"), 15),
                   times(QStringLiteral("\uFF37"), 15), times(QStringLiteral("\u0634"), 15),
                   QStringLiteral("W W W W W W W W")}},
        WideNames{"the widest characters the field takes",
                  {times(QStringLiteral("\u2031"), 14), times(QStringLiteral("\u27F7"), 15),
                   times(QStringLiteral("\u22D8"), 15), times(QStringLiteral("\u2A0C"), 15),
                   times(QStringLiteral("\u2014"), 15)}},
        WideNames{"spaces where a line may break",
                  {QStringLiteral("WWWWWWW WWWWWWW"), QStringLiteral("M MMMMMMMMMMMMM"), QStringLiteral("Jean-Pierre Roy"),
                   QStringLiteral("Marie Curie"), QStringLiteral("MMMMMMMMMMMMM M")}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

TEST_F(WideNamesTest, AnOrdinaryNameKeepsThePanelsFontAndPlaceAfterAWideOneStoodThere) {
  const QLabel& first = childNamed<QLabel>(board(), "LaNomHScore1");
  const QFont panelFont = first.font();
  const QRect designed = first.geometry();
  openWithTable({QStringLiteral("WWWWWWWWWWWWWWW"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                 QStringLiteral("E")});
  const QLabel& wide = childNamed<QLabel>(board(), "LaNomHScore1");
  EXPECT_TRUE(wide.text().contains(QChar('\n')) || wide.font() != panelFont) << "not laid out apart";
  scoreAndDie(6, [](TfrmMeilleurScore& window) {
    auto& field = childNamed<QLineEdit>(window, "EdNom");
    type(field, QStringLiteral("Zo\u00E9"));
    QTest::keyClick(&field, Qt::Key_Return);
  });
  const QLabel& name = childNamed<QLabel>(board(), "LaNomHScore1");
  EXPECT_EQ(name.text(), QStringLiteral("Zo\u00E9"));
  EXPECT_EQ(name.font(), panelFont);
  EXPECT_EQ(name.geometry().topLeft(), designed.topLeft());
  expectWholeNames(board(), {QStringLiteral("Zo\u00E9"), QStringLiteral("WWWWWWWWWWWWWWW"), QStringLiteral("B"),
                             QStringLiteral("C"), QStringLiteral("D")});
}

// ---- The name as the player counts it ----------------------------------------------------------

struct TypedName {
  const char* what;
  std::function<void(QLineEdit&)> play;  // on the field, its pre-filled name selected
  QString field;                         // what the field holds then
  QString stored;                        // the name in the file and on the panel
};
// GoogleTest finds this by the argument's type and prints the description in place of the raw
// bytes of the struct.
void PrintTo(const TypedName& name, std::ostream* out) { *out << name.what; }

// Takes its games and its board from BestScoresTest and adds the parameter; every row runs on a
// fresh fixture, with a data folder of its own.
class NameTypedTest : public BestScoresTest, public ::testing::WithParamInterface<TypedName> {};

TEST_P(NameTypedTest, IsTakenWholeCharactersAtATimeUpToTheLimitAndStoredAsShown) {
  scoreAndDie(1, [&](TfrmMeilleurScore& window) {
    auto& field = childNamed<QLineEdit>(window, "EdNom");
    GetParam().play(field);
    EXPECT_EQ(field.text(), GetParam().field) << field.text().toStdString();
    QTest::keyClick(&field, Qt::Key_Return);
  });
  // A wide name may show on two lines.
  const auto shownName = [this] { return childNamed<QLabel>(board(), "LaNomHScore1").text().remove(QChar('\n')); };
  EXPECT_EQ(shownName(), GetParam().stored);
  saved();
  EXPECT_EQ(scoresFile(), GetParam().stored.toUtf8() + " 10\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0");
  openBoard();
  EXPECT_EQ(shownName(), GetParam().stored) << "read back as it was written";
}

// The limit is 15 code points: this name leaves room for two more, the next one for none.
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
        // U+2031, the widest character of the fonts the game installs: seven of it hold a line
        // at the smallest size, so the fifteenth would make a name that no longer shows whole.
        TypedName{"a character that would not let the name show whole in the panel is refused",
                  [](QLineEdit& field) { type(field, times(QStringLiteral("\u2031"), 15)); },
                  times(QStringLiteral("\u2031"), 14), times(QStringLiteral("\u2031"), 14)},
        TypedName{"a paste keeps what shows whole in the panel",
                  [](QLineEdit& field) { paste(field, times(QStringLiteral("\u2031"), 15)); },
                  times(QStringLiteral("\u2031"), 14), times(QStringLiteral("\u2031"), 14)},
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
  // The ten letters leave five places, too few for the seven code points of the family, so it is
  // dropped whole. Closing the window then records the name exactly as it was offered.
  scoreAndDie(1, [](TfrmMeilleurScore& window) {
    EXPECT_EQ(childNamed<QLineEdit>(window, "EdNom").text(), "ABCDEFGHIJ");
    window.close();
  });
  EXPECT_EQ(shown("LaNomHScore1"), "ABCDEFGHIJ");
}

}  // namespace
}  // namespace ui::testing
