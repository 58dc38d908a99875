// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placing a top-level window where its window definition puts it (windows/window_definition.h): the specified Left and
// Top are the corner of the window manager's outer frame, counted from the corner of the board's
// monitor, a centred window is centred by its frame on that monitor, and a window larger than the
// monitor keeps its frame's corner, with the title bar and the menu, in the part of it that panels
// leave free. The board, the program's main window, opens on the primary monitor; every other
// window follows it to the monitor it stands on (placement_arithmetic.h).
#pragma once

class QWidget;

namespace platform {

// Call from the window's show event, before it appears. The frame is measured, not assumed: the
// one Qt knows, else the one the X window manager says it will draw. Should the window system
// report another frame once the window shows, the window is moved once more, by that one (as soon
// as it is laid out: a report with a side below nought is not a frame yet).
void placeOnScreen(QWidget& window);

}  // namespace platform
