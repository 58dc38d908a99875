// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame an X window manager is going to draw around a window, asked before the window is
// first mapped (EWMH _NET_REQUEST_FRAME_EXTENTS), so that the window can be placed by its frame
// before it appears instead of being moved once it shows.
#pragma once

#include <QMargins>
#include <optional>

#include "platform/x11/x_connection.h"

namespace platform::x11 {

// The frame's widths in device pixels (left, top, right, bottom), as the window manager answers
// within a fraction of a second; none when it does not say it answers, or does not.
std::optional<QMargins> frameExtentsBeforeMapping(XConnection& x, xcb_window_t window);

}  // namespace platform::x11
