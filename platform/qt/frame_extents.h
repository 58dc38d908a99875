// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame an X window manager is going to draw around a window, asked before the window is
// first mapped (EWMH _NET_REQUEST_FRAME_EXTENTS), so that the window can be placed by its frame
// before it appears instead of being moved once it shows.
#pragma once

#include <QMargins>
#include <cstdint>
#include <optional>

class QWindow;
struct xcb_connection_t;

namespace platform {

// The frame's widths in device pixels (left, top, right, bottom), as the window manager answers
// within a fraction of a second; none when the windows are not on X, or the window manager does
// not say.
std::optional<QMargins> frameExtentsBeforeMapping(QWindow& window);

// The same question for a window of any X connection.
std::optional<QMargins> frameExtentsBeforeMapping(xcb_connection_t* connection, std::uint32_t window);

// The frame measured for the board before the application was made, handed to the board's own
// window so that the window manager is asked once: the first normal top-level window takes it.
void expectFrameOfMainWindow(const QMargins& frame);

}  // namespace platform
