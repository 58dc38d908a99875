// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/virtual_keys.h"

#include <Qt>

#include "platform/core/key_codes.h"

namespace platform {

std::uint16_t virtualKeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: break;
  }
  // Both ranges are consecutive, so the offset carries over: Key_C gives kKeyLetterA + 2.
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<std::uint16_t>(kKeyLetterA + (qtKey - Qt::Key_A));
  // Qt marks keypad digits by a modifier, not by the key code, so a keypad 5 gives kKeyDigit0 + 5
  // too.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<std::uint16_t>(kKeyDigit0 + (qtKey - Qt::Key_0));
  return 0;
}

}  // namespace platform
