// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How a best score's name fits its place in the score panel, so that every name shows whole
// there, never cut. A name that fits on one line in the panel's font keeps that look; a wider
// one is set a pixel smaller, then on two lines broken between two characters (after a space
// where there is one), a pixel smaller again until it fits the row. The name field takes only
// the names that show whole this way.
#pragma once

#include <QFont>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

namespace ui {

// Where a name stands in the score panel: the font it starts from, the room across before the
// score's column and the distance down to the next row, in logical pixels.
struct NameRoom {
  QFont font;
  int width = 0;
  int rowPitch = 0;
};

// The room of a name in the board's panel (every row has the same); none when the widget holds
// no such panel.
std::optional<NameRoom> nameRoomOf(const QWidget& board);

bool showsWhole(const QString& name, const NameRoom& room);

// Shows the name in the label, which stands at its designed place: whole when showsWhole, and
// centred on the label's designed line. Each call starts again from the label's designed font and
// place. A name that does not show whole (only a stored one can be such) is cut with an ellipsis
// and shown whole in the tooltip.
void showWholeName(QLabel& label, const QString& name, const NameRoom& room);

}  // namespace ui
