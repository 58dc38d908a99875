// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame an X window manager draws around a window, as it says it (EWMH _NET_FRAME_EXTENTS):
// asked before the window is first mapped (_NET_REQUEST_FRAME_EXTENTS), so that the window can be
// placed by its frame before it appears instead of being moved once it shows, and read once it
// has shown.
#pragma once

#include <QMargins>
#include <optional>

#include "platform/x11/x_connection.h"

namespace platform::x11 {

// Whether the window manager says it supports the atom of that name (_NET_SUPPORTED).
bool windowManagerSupports(XConnection& x, const char* name);

// The frame the window manager has set on the window, in device pixels (left, top, right,
// bottom); none while it has set none.
std::optional<QMargins> frameExtents(XConnection& x, xcb_window_t window);

// The frame's widths in device pixels (left, top, right, bottom), as the window manager answers
// within a fraction of a second; none when it does not say it answers, or does not.
std::optional<QMargins> frameExtentsBeforeMapping(XConnection& x, xcb_window_t window);

}  // namespace platform::x11
