// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the windows follow the desktop's density: Qt scales the 96-dpi layouts by a device pixel
// ratio that is always a whole number, so that the 32-pixel cells, their one-pixel lines and the
// pictures stay crisp and even at every desktop scale.
#pragma once

namespace platform {

// A fractional desktop scale rounds to a whole ratio: down below .75 (1.25 and 1.5 give 1),
// up from .75 (1.75 gives 2, 2.5 gives 2). QT_SCALE_FACTOR, when the user sets it, still applies.
// Call before the application object is made: Qt reads the policy when it makes it.
void useWholeDevicePixelRatios();

}  // namespace platform
