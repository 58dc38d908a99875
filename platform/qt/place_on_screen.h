// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placing a top-level window where its window definition puts it (windows/window_definition.h): the specified Left and
// Top are the corner of the window manager's outer frame, a centred window is centred by its
// frame, and a window larger than the screen keeps its frame's corner, with the title bar and the
// menu, in the part of the screen that panels leave free.
#pragma once

class QWidget;

namespace platform {

// Call from the window's show event, before it appears. The frame is measured, not assumed: the
// one Qt knows, else the one the X window manager says it will draw. Should the window system
// report another frame once the window shows, the window is moved once more, by that one.
void placeOnScreen(QWidget& window);

}  // namespace platform
