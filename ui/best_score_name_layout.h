// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a best score's name fits its place in the score panel: every name the name field takes
// shows whole there, never cut. A name that fits on one line in the panel's font keeps that look;
// a wider one is set a pixel smaller, then on two lines broken between two characters (at a
// space where there is one), a pixel smaller again until it fits the row.
#pragma once

#include <QString>

class QLabel;

namespace ui {

// Shows the name in the label, which stands at its designed place: whole, within `width`
// logical pixels across and, centred on the label's designed line, within `rowPitch` down (the
// distance to the next row). Each call starts again from the label's designed font and place.
void showWholeName(QLabel& label, const QString& name, int width, int rowPitch);

}  // namespace ui
