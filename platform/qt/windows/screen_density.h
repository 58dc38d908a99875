// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How the windows follow the desktop's density: Qt scales the 96-dpi layouts by a device pixel
// ratio that is always a whole number, so that the 32-pixel cells, their one-pixel lines and the
// pictures stay crisp and even at every desktop scale; and no larger than lets the board, with
// its frame, fit the screen it opens on.
#pragma once

#include <QMargins>
#include <QRect>
#include <optional>
#include <vector>

#include "platform/desktop/desktop_at_start.h"

namespace platform {

// A fractional desktop scale rounds to a whole ratio: down below .75 (1.25 and 1.5 give 1),
// up from .75 (1.75 gives 2, 2.5 gives 2). QT_SCALE_FACTOR, when the user sets it, still applies.
// Call before the application object is made: Qt reads the policy when it makes it.
void useWholeDevicePixelRatios();

// The whole ratio a desktop density (dots per inch, 96 at a scale of 1) rounds to, at least 1.
int wholeRatioAt(int dpi);

// The monitor the board opens on: the primary, or the first when none is (placement.h).
// `monitors` holds one at least.
const Monitor& monitorOpenedOn(const std::vector<Monitor>& monitors);

// The largest whole ratio, not above `largest`, at which the window designed at `designed`
// (logical pixels) with its frame fits the free part of the monitor it opens on; 1 when none does.
// The frame is the window manager's, in device pixels, the same at every ratio.
int fittingRatio(int largest, const QRect& designed, const QMargins& frame, const Desktop& desktop);

// Before the application object is made, on a desktop that can be read so early (X): its
// density, its monitors and free area and, when the board could be drawn larger than at 1, the
// frame around it; then, where the board at the desktop's ratio would not fit, Qt is told the
// density of the largest ratio that fits (QT_FONT_DPI), so that it draws every window, and its
// texts, as on a desktop of that scale. `board` is where the board's definition places it and its
// size, menu bar included, in logical pixels. A scale or density the user gave Qt
// (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, ...) is left to apply alone. Returns the
// frame measured, for the board's own window to take instead of asking again; none when it was
// not measured.
std::optional<QMargins> fitWholeRatioToScreen(const QRect& board, const DesktopAtStart& desktop);

}  // namespace platform
