// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Names that count differently in code points, UTF-16 units and characters, shared by the tests
// of the name's rule and of the window it is typed in.
#pragma once

#include <QString>

namespace ui::testing::name_samples {

inline const QString kSnake = QStringLiteral("\U0001F40D");  // one code point, two UTF-16 units
// Thumbs up with a medium skin tone: two code points, one character.
inline const QString kThumbUpMedium = QStringLiteral("\U0001F44D\U0001F3FD");
// Man, woman, girl and boy joined: seven code points, one character.
inline const QString kFamily = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
inline const QString kDecomposedE = QStringLiteral("e\u0301");
inline const QString kComposedE = QStringLiteral("\u00E9");
inline const QString kHangulJamo = QStringLiteral("\u1112\u1161\u11AB");  // NFC: one syllable
inline const QString kHangulSyllable = QStringLiteral("\uD55C");
inline const QString kRightToLeftOverride = QStringLiteral("\u202E");

inline QString times(const QString& piece, int count) { return piece.repeated(count); }

}  // namespace ui::testing::name_samples
