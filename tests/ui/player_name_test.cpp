// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name given in the name window, as the player counts it: NFC, at most the table's code
// points, whole characters only, and a name the table stores as it is.
#include "ui/player_name.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "game/best_scores.h"
#include "tests/ui/name_samples.h"

namespace ui::testing {
namespace {

using namespace name_samples;

struct FitCase {
  const char* what;
  QString typed;
  QString name;
};
void PrintTo(const FitCase& fit, std::ostream* out) { *out << fit.what; }

qsizetype codePoints(const QString& text) { return text.toUcs4().size(); }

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
  }
}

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
        FitCase{"nothing but spaces and controls gives nothing", QStringLiteral(" \t\u202E\uFEFF "), QString()}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

}  // namespace
}  // namespace ui::testing
