// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The font families the window definitions name, mapped to installed look-alikes where the
// system lacks them.
#pragma once

#include <QString>

namespace platform {

// "Comic Sans MS" to Comic Neue, "MS Sans Serif" to a plain sans, for every font of the program.
// A system that has the families themselves keeps them.
void installFontSubstitutions();

// The family a font naming `family` is drawn in: the family itself where it is installed, else
// the first installed of its substitutes; as named where none is, Qt then choosing as it does.
// A window names it in its fonts rather than leave the substitution to Qt, which first asks
// fontconfig for the look-alikes of the missing family: a whole query more for each face, some
// 0.8 ms of the start.
QString installedFamily(const QString& family);

}  // namespace platform
