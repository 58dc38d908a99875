// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts of the windows: the families they ask for resolve to the installed look-alikes,
// and every label holds its whole text. Run at every density: the glyphs are hinted at the
// screen's pixels, so a text's width in logical pixels may differ from one density to another.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "platform/qt/windows/font_families.h"
#include "platform/qt/windows/window_definition.h"
#include "ui/uDepart.h"
#include "ui/ufrmAide.h"
#include "ui/ufrmApropos.h"
#include "ui/ufrmGameOver.h"
#include "ui/ufrmMeilleurScore.h"
#include "ui/ufrmplateau.h"
#include "tests/support/ui_test.h"

namespace ui::testing {

using test_support::At;
using test_support::childNamed;
using test_support::UiTest;
namespace {

class Fonts : public UiTest {
 protected:
  // Every window of the game, made and shown: the board with a game on and a score of four
  // digits, the countdown, the game over, help and about windows, and the best score's name.
  std::vector<QPointer<QWidget>> everyWindow() {
    board_->show();
    board_->findChild<QAction*>("Nouveau1")->trigger();
    board_->Game().Score = 9990;
    board_->Game().ShowScore();
    board_->findChild<QLabel*>("LaPause")->show();
    std::vector<QPointer<QWidget>> windows = {board_.get(), new TfrmDepart(), new TfrmGameOver(), new TfrmAide(),
                                              new TfrmAPropos(), new TfrmMeilleurScore("Anne", 120, 1, *board_)};
    for (QWidget* window : windows) {
      if (window != board_.get()) owned_.emplace_back(window);
      window->show();
    }
    return windows;
  }

 private:
  std::unique_ptr<Tfrmplateau> board_ = std::make_unique<Tfrmplateau>();
  std::vector<std::unique_ptr<QWidget>> owned_;
};

TEST_F(Fonts, TheFamiliesTheWindowsAskForResolveToTheInstalledLookAlikes) {
  const struct {
    const char* asked;
    const char* resolved;
  } families[] = {{"Comic Sans MS", "Comic Neue"}, {"MS Sans Serif", "Liberation Sans"}};
  for (const auto& [asked, resolved] : families) {
    EXPECT_EQ(platform::installedFamily(asked), resolved) << asked;
    for (const bool bold : {false, true}) {
      QFont font(asked);
      font.setPixelSize(24);
      font.setBold(bold);
      const QFontInfo info(font);
      EXPECT_EQ(info.family(), resolved) << asked << (bold ? " bold" : "");
      EXPECT_EQ(info.bold(), bold) << asked << ": the look-alike has the weight asked for";
      EXPECT_EQ(info.pixelSize(), 24) << asked;
    }
  }
  // And every label of every window names a look-alike, the face it is drawn in.
  for (QWidget* window : everyWindow()) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      const QString named = label->font().family();
      SCOPED_TRACE((window->objectName() + "." + label->objectName() + " in " + named).toStdString());
      EXPECT_TRUE(named == "Comic Neue" || named == "Liberation Sans");
      EXPECT_EQ(label->fontInfo().family(), named);
    }
  }
}

TEST_F(Fonts, EveryLabelOfEveryWindowHoldsItsWholeText) {
  int labels = 0;
  for (QWidget* window : everyWindow()) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      ++labels;
      SCOPED_TRACE((window->objectName() + "." + label->objectName()).toStdString());
      const QFontMetrics metrics = label->fontMetrics();
      const QRect room = label->contentsRect();
      if (label->wordWrap()) {
        const QRect text = metrics.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, label->text());
        EXPECT_LE(text.width(), room.width());
        EXPECT_LE(text.height(), room.height());
      } else {
        EXPECT_LE(metrics.horizontalAdvance(label->text()), room.width());
        EXPECT_LE(metrics.height(), room.height());
      }
      EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry())) << "reaches out of its panel";
    }
  }
  EXPECT_GE(labels, 20) << "the windows' labels were not all found";
}

// The lines a word-wrapped label breaks its text into, laid out as the label draws it: in its
// font on its own device, at the width of its contents.
QStringList wrappedLines(const QLabel& label) {
  QString text = label.text();
  text.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(text, label.font(), const_cast<QLabel*>(&label));
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(label.contentsRect().width());
    lines << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines;
}

// A sentence, ending in its full stop, that runs over two lines breaks where a reader would,
// never leaving its last word alone. (A credit, "Développé par" over its author's name, is no
// sentence.)
TEST_F(Fonts, NoWrappedSentenceLeavesAWordAloneOnItsLastLine) {
  int wrapped = 0;
  for (QWidget* window : everyWindow()) {
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      if (label->window() != window || !label->wordWrap()) continue;
      const QString text = label->text().trimmed();
      if (!(text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')) || text.endsWith(QLatin1Char('?')))) continue;
      const QStringList lines = wrappedLines(*label);
      if (lines.size() < 2) continue;
      ++wrapped;
      SCOPED_TRACE((window->objectName() + "." + label->objectName() + ": " + lines.join(" | ")).toStdString());
      // Words part at ordinary spaces; a no-break space holds its neighbours together.
      EXPECT_GE(lines.back().split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 2);
    }
  }
  EXPECT_GE(wrapped, 1) << "no sentence of the windows runs over two lines";
}

}  // namespace
}  // namespace ui::testing
