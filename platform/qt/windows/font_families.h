// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The font families the windows ask for, mapped to installed look-alikes where the system
// lacks them.
#pragma once

namespace platform {

// "Comic Sans MS" to Comic Neue, "MS Sans Serif" to a plain sans. A system that has the
// families themselves keeps them.
void installFontSubstitutions();

}  // namespace platform
