// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name given in the name window, as the player counts it: NFC, at most the table's code
// points, whole characters only, and a name the table stores as it is.
#include "ui/player_name.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <cctype>
#include <iterator>
#include <random>
#include <optional>
#include <ostream>
#include <string>

#include "game/best_scores.h"
#include "tests/ui/name_samples.h"
#include "ui/name_unicode.h"

namespace ui::testing {
namespace {

using namespace name_samples;

// Checks the name rule in two ways: a table of typed texts with the names expected of them, and
// 3000 random edits of a line edit carrying the validator. The table compares each result with a
// written answer and passes it through the game's own validity check and cleaning. The random test
// has no written answers, so it works out the expected text itself from the field before the edit,
// the cursor and the whole characters brought in. Both measure length in code points after NFC.
struct FitCase {
  const char* what;
  QString typed;
  QString name;
};
// GoogleTest finds this by argument-dependent lookup and prints the description where it would
// otherwise dump the parameter's bytes.
void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.what; }

// UCS-4 holds one element per code point, so kSnake counts 1 here where QString::size() gives 2.
qsizetype codePoints(const QString& text) { return text.toUcs4().size(); }

// The ends are UTF-16 offsets, ready for QString::left(): "a" followed by kSnake gives 1 and 3.
// The finder returns -1 past the last boundary, which ends the loop, and an empty text gives an
// empty list.
QList<qsizetype> characterEnds(const QString& text) {
  QList<qsizetype> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) ends.push_back(end);
  return ends;
}

class FittedName : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittedName, IsNfcWholeCharactersWithinTheLimitAndStoredAsItIs) {
  const QString name = fittedName(GetParam().typed);
  EXPECT_EQ(name, GetParam().name) << name.toStdString();
  EXPECT_EQ(name, name.normalized(QString::NormalizationForm_C));
  EXPECT_LE(codePoints(name), qsizetype{game::kMaxNameLength});
  if (!name.isEmpty()) {
    const std::string stored = name.toStdString();
    EXPECT_TRUE(game::IsValidName(stored));
    EXPECT_EQ(game::CleanName(stored, "x"), stored) << "the table's cleaning leaves it as it is";
    EXPECT_EQ(game::ReadStoredName(stored, unicodeText()), stored) << "the reader reads it back as it is";
  }
  // One rule for what is typed and what is read: the typed text, stored as it stands, reads as the
  // name the field gives, or makes the table unreadable when the field would have had to cut it.
  const std::u32string whole = game::NameOf(codePointsOf(GetParam().typed), unicodeText());
  const std::optional<std::string> read = game::ReadStoredName(textOf(codePointsOf(GetParam().typed)).toStdString(), unicodeText());
  if (game::IsAcceptableName(whole)) {
    EXPECT_EQ(read, name.toStdString());
  } else {
    EXPECT_EQ(read, std::nullopt);
  }
}

// Fourteen letters leave room for exactly one more code point, so what follows them in a case
// straddles the limit as soon as it needs two.
const QString kFourteen = QStringLiteral("ABCDEFGHIJKLMN");

INSTANTIATE_TEST_SUITE_P(
    Names, FittedName,
    ::testing::Values(
        FitCase{"plain name kept", QStringLiteral("Zo\u00E9"), QStringLiteral("Zo\u00E9")},
        FitCase{"8 emoji stay 8 emoji", times(kSnake, 8), times(kSnake, 8)},
        FitCase{"15 emoji kept", times(kSnake, 15), times(kSnake, 15)},
        FitCase{"16 emoji cut to 15", times(kSnake, 16), times(kSnake, 15)},
        FitCase{"15 letters kept", kFourteen + "O", kFourteen + "O"},
        FitCase{"16 letters cut to 15", kFourteen + "OP", kFourteen + "O"},
        FitCase{"skin-tone emoji are two code points each", times(kThumbUpMedium, 8), times(kThumbUpMedium, 7)},
        FitCase{"a skin-tone emoji that fits", QStringLiteral("ABCDEFGHIJKLM") + kThumbUpMedium,
                QStringLiteral("ABCDEFGHIJKLM") + kThumbUpMedium},
        FitCase{"a skin-tone emoji straddling the limit goes whole", kFourteen + kThumbUpMedium, kFourteen},
        FitCase{"a family of seven code points is one character", times(kFamily, 3), times(kFamily, 2)},
        FitCase{"a family straddling the limit goes whole", QStringLiteral("ABCDEFGHIJ") + kFamily, QStringLiteral("ABCDEFGHIJ")},
        FitCase{"10 decomposed e acute are 10 precomposed", times(kDecomposedE, 10), times(kComposedE, 10)},
        FitCase{"20 decomposed e acute are cut to 15 precomposed", times(kDecomposedE, 20), times(kComposedE, 15)},
        FitCase{"15 precomposed e acute kept", times(kComposedE, 15), times(kComposedE, 15)},
        FitCase{"an accent that composes within the limit is kept", kFourteen + "E\u0301", kFourteen + "\u00C9"},
        FitCase{"a letter and an accent that do not compose straddle the limit and go whole",
                kFourteen + "q\u0301", kFourteen},
        FitCase{"counted after NFC, which makes two code points of U+0344", QStringLiteral("ABCDEFGHIJKLMN\u0344"),
                QStringLiteral("ABCDEFGHIJKLM")},
        FitCase{"Hangul jamo typed apart are one syllable", times(kHangulJamo, 16), times(kHangulSyllable, 15)},
        FitCase{"right-to-left override dropped", kRightToLeftOverride + "abc", QStringLiteral("abc")},
        FitCase{"every embedding, override and isolate dropped",
                QStringLiteral("a\u202Ab\u202Bc\u202Cd\u202De\u2066f\u2067g\u2068h\u2069"),
                QStringLiteral("abcdefgh")},
        FitCase{"bidirectional controls do not count", times(QStringLiteral("A\u202E"), 16), times(QStringLiteral("A"), 15)},
        FitCase{"directional marks kept", QStringLiteral("\u200F\u05E9\u05E8\u05D4!\u200E\u061C"),
                QStringLiteral("\u200F\u05E9\u05E8\u05D4!\u200E\u061C")},
        FitCase{"a control between a letter and its accent dropped before NFC", QStringLiteral("e\te\u202E\u0301"),
                QStringLiteral("e\u00E9")},
        FitCase{"an unpaired surrogate dropped", QStringLiteral("A") + QChar(0xD83D) + "B" + QChar(0xDC0D),
                QStringLiteral("AB")},
        FitCase{"spaces trimmed at both ends", QStringLiteral("  Marie\u3000 "), QStringLiteral("Marie")},
        FitCase{"a space with an accent on it trimmed whole", QStringLiteral(" \u0301Marie \u0301"),
                QStringLiteral("Marie")},
        FitCase{"a space at the cut trimmed", kFourteen + " OPQ", kFourteen},
        FitCase{"spaces in front do not count", QStringLiteral("     ") + kFourteen + "OP", kFourteen + "O"},
        FitCase{"nothing but spaces and controls gives nothing", QStringLiteral(" \t\u202E\uFEFF "), QString()},
        FitCase{"no-break spaces trimmed", QStringLiteral("\u00A0\u202FMarie\u00A0"), QStringLiteral("Marie")},
        FitCase{"8 decomposed e acute are 8", times(kDecomposedE, 8), times(kComposedE, 8)}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// Random edits of a field under the rule, from a fixed seed: after each one the field holds a
// name of the rule; an edit that fits is taken whole, and of one that does not, as many of its
// whole characters as fit, or none, the text around it staying as it was.
TEST(NameField, AnyRunOfEditsKeepsTheFieldWithinTheRuleAndTakesWhatFitsWhole) {
  // Lone accents and jamo are among the pieces because they can compose with what already stands
  // beside the cursor, changing text outside the insertion.
  const QString pieces[] = {
      QStringLiteral("a"),      QStringLiteral("Z"),      kSnake,          kThumbUpMedium,
      kFamily,                  kDecomposedE,             kComposedE,      QStringLiteral("\u0301"),
      QStringLiteral("\u1112"), QStringLiteral("\u1161"), QStringLiteral("\u11AB"),
      kRightToLeftOverride,     QStringLiteral("\t"),     QStringLiteral(" "),
      QStringLiteral("q\u0301\u0302"),                    QStringLiteral("ABCDEFGH")};
  QLineEdit field;
  // setValidator does not take ownership; the field as parent deletes the validator.
  field.setValidator(new NameValidator(&field));
  // With the seed fixed, the step number in a failure message leads back to the same edit under
  // the same standard library.
  std::mt19937 random(20261225);
  const auto pick = [&random](int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); };
  for (int step = 0; step < 3000; ++step) {
    const QString before = field.text();
    const int cursor = field.cursorPosition();
    // Six in ten steps insert, two move the cursor, one backspaces and one deletes a marked
    // stretch.
    const int what = pick(10);
    if (what < 6) {
      QString brought;
      // Only a 5 brings one to four pieces; 0 to 4 bring a single one, as pick(1) is always 0.
      for (int count = 1 + pick(what == 5 ? 4 : 1); count > 0; --count) brought += pieces[pick(std::size(pieces))];
      // With a selection left, insert would replace it, and the expected text, built from `before`
      // and `cursor`, would not match.
      field.deselect();
      field.insert(brought);  // as a key, a commit, a paste or a drop inserts it
      // The field with the first `count` characters of what was brought, once the code points the
      // field refuses are out of it: those characters are what the field would show.
      const QString shown = QString(brought).remove(kRightToLeftOverride).remove(QChar('\t'));
      const QList<qsizetype> ends = characterEnds(shown);
      // Normalizing after the join lets a brought accent compose with the letter before the
      // cursor. A count of 0 is handled apart, since ends[-1] does not exist.
      const auto with = [&](qsizetype count) {
        return (before.left(cursor) + shown.left(count == 0 ? 0 : ends[count - 1]) + before.mid(cursor))
            .normalized(QString::NormalizationForm_C);
      };
      const auto fits = [](const QString& text) { return codePoints(text) <= qsizetype{game::kMaxNameLength}; };
      // When only refused code points were brought, `ends` is empty and the expected text is the
      // field as it was.
      if (fits(with(ends.size()))) {
        EXPECT_EQ(field.text(), with(ends.size())) << "step " << step << ": what fits is taken whole";
      } else {
        // The full count has just failed, so the search starts one lower. With 12 letters in the
        // field, "a", a skin-tone thumb and "Z" would make 16; two characters make 15, so the "Z"
        // is left out.
        qsizetype taken = ends.size() - 1;
        while (taken > 0 && !fits(with(taken))) --taken;
        EXPECT_EQ(field.text(), with(taken))
            << "step " << step << ": as many whole characters as fit of what was brought, or none";
      }
    } else if (what == 6) {
      field.cursorBackward(false, 1 + pick(3));
    } else if (what == 7) {
      field.cursorForward(false, 1 + pick(3));
    } else if (what == 8) {
      field.backspace();
    } else {
      // Marks up to four characters back and deletes them; at the start of the field nothing is
      // marked, and del takes the character after the cursor.
      field.cursorBackward(true, 1 + pick(4));
      field.del();
    }
    // Checked after deletions too, since they can bring together code points that NFC composes.
    // These are ASSERTs because the next step builds on this text.
    const QString text = field.text();
    ASSERT_EQ(text, text.normalized(QString::NormalizationForm_C)) << "step " << step;
    ASSERT_LE(codePoints(text), qsizetype{game::kMaxNameLength}) << "step " << step;
    ASSERT_FALSE(text.contains(QChar(0x202E)) || text.contains(QChar('\t'))) << "step " << step;
  }
}

}  // namespace
}  // namespace ui::testing
