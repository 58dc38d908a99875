// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The best scores on the real board, offscreen and in virtual time, kept in a data folder of the
// test's own: the name window after a game that scores, the panel, the file, the next run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "game/uPictures.h"
#include "platform/core/errors.h"
#include "tests/support/ui_test.h"
#include "ui/best_score_file.h"
#include "ui/ufrmMeilleurScore.h"
#include "ui/ufrmplateau.h"

namespace ui::testing {
namespace {

using test_support::childNamed;
using test_support::UiTest;

// Types the text into the widget a character at a time, as a keyboard does, accents included.
void type(QWidget& widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&widget, &release);
  }
}

class BestScoresTest : public UiTest {
 protected:
  BestScoresTest() {
    EXPECT_TRUE(dataHome_.isValid());
    qputenv("XDG_DATA_HOME", dataHome_.path().toUtf8());
    openBoard();
  }

  // A new run of the program on the same data folder.
  void openBoard() {
    board_.reset();
    store_ = std::make_unique<BestScoreFile>();
    board_ = std::make_unique<Tfrmplateau>(store_.get());
    board_->Game().BestScoreName = "Anne";
    board_->show();
  }
  Tfrmplateau& board() { return *board_; }
  QString scoresPath() const { return dataHome_.path() + QStringLiteral("/jeu-du-serpent/scores"); }
  QByteArray scoresFile() const {
    QFile file(scoresPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QString shown(const char* label) { return childNamed<QLabel>(board(), label).text(); }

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

 private:
  std::unique_ptr<BestScoreFile> store_;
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
  EXPECT_EQ(scoresFile(), QByteArray("Zoé 20\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0"));
  EXPECT_EQ(QDir(dataHome_.path() + "/jeu-du-serpent").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"scores"});

  // "Nouvelle partie" works as before, and the next record is offered under the name given.
  scoreAndDie(1, [&](TfrmMeilleurScore& window) {
    EXPECT_EQ(childNamed<QLineEdit>(window, "EdNom").text(), "Zoé");
    window.close();
  });
  EXPECT_EQ(scoresFile(), QByteArray("Zoé 20\r\nZoé 10\r\nAAAAA 0\r\nBBBBB 0\r\nCCCCC 0"));

  openBoard();
  EXPECT_EQ(shown("LaNomHScore1"), "Zoé");
  EXPECT_EQ(shown("LaHScore1"), "20");
  EXPECT_EQ(shown("LaHScore2"), "10");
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
  EXPECT_TRUE(scoresFile().startsWith("WWWWWWWWWWWWWWW 10\r\n")) << "the file keeps the whole name";
}

}  // namespace
}  // namespace ui::testing
