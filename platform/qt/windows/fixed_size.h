// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of one size, which nothing maximises for good. Qt's own title bar on Wayland offers
// a maximise button whatever the window's flags, and a compositor that maximises a window must
// be followed: a window that kept its size then would break the protocol, and the compositor
// would end the program.
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// Fixes the window at that size. Should it be maximised or made full screen all the same, it
// takes the size the window system gives it, asks to be restored at once, and is fixed again
// once back at its size.
void keepTheSize(QWidget& window, QSize size);

}  // namespace platform
