// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The system colours the windows are drawn in, as the standard desktop colour scheme has them.
#pragma once

#include <QColor>

namespace platform::colours {

inline const QColor kBtnFace(240, 240, 240);       // dialog surfaces
inline const QColor kBtnHighlight(255, 255, 255);  // highlighted 3-D edges
inline const QColor kBtnShadow(160, 160, 160);     // shadowed 3-D edges
inline const QColor k3DDarkShadow(105, 105, 105);
inline const QColor k3DLight(227, 227, 227);
inline const QColor kWindow(255, 255, 255);        // window backgrounds
inline const QColor kWindowText(0, 0, 0);
inline const QColor kHighlight(0, 120, 215);       // selection
inline const QColor kGridLine(192, 192, 192);      // silver

}  // namespace platform::colours
