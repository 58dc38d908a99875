// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's Unicode data for the names' one rule (game::NameOf and its kin): NFC and the boundaries of
// characters, on Qt Core alone, so that the name field, the table's reader and the fuzz target's
// reference reader all take a name with the same data.
#pragma once

#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

#include "game/best_scores.h"

namespace ui {

// One for the program: it holds nothing.
const game::UnicodeText& unicodeText();

// The code points of a text; an unpaired surrogate is not one and goes.
std::u32string codePointsOf(QStringView text);
QString textOf(std::u32string_view codePoints);

}  // namespace ui
