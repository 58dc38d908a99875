// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The square renditions of the program's icon on X, which panels and title bars look for beside
// the picture Qt hands over: added to each window's _NET_WM_ICON straight from the icon
// resource's rows, a few rows at a time. Qt would first make a picture of every size, then a copy
// of them all for the property, some megabyte for a few hundred kilobytes of pixels.
#pragma once

#include <string_view>

class QObject;

namespace platform::x11 {

class XConnection;

// From now on every top-level window of the program, those already made included, carries the
// square images of the icon resource `name` after the picture Qt gave it; nothing changes when
// the resource has no square image; until `owner`, which `x` outlives, goes.
void addSquareIconsToEveryWindow(XConnection& x, std::string_view name, QObject& owner);

}  // namespace platform::x11
