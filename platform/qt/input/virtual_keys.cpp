// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qt/input/virtual_keys.h"

#include <QChar>
#include <QKeyEvent>
#include <string_view>

#include "platform/core/key_codes.h"

namespace platform {

namespace {

// The letter keys by their place: the rows of the US layout, each from the XKB keycode of its
// first key. Qt gives that keycode (the evdev code + 8) as the native scan code on X11 and Wayland.
struct LetterRow {
  std::uint32_t firstKeycode;
  std::string_view letters;
};
constexpr LetterRow kUsLetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

std::uint16_t letterInPlaceOf(std::uint32_t keycode) {
  for (const LetterRow& row : kUsLetterRows) {
    if (keycode >= row.firstKeycode && keycode < row.firstKeycode + row.letters.size()) {
      return static_cast<std::uint16_t>(row.letters[keycode - row.firstKeycode]);
    }
  }
  return 0;
}

// The character a key types as Qt names it: the key itself for a character key, else its text.
char32_t characterOf(const QKeyEvent& event) {
  if (event.key() > 0 && event.key() < Qt::Key_Escape) return static_cast<char32_t>(event.key());
  const QString text = event.text();
  return text.isEmpty() ? U'\0' : static_cast<char32_t>(text.toUcs4().value(0));
}

bool isLetterOfAnotherScript(char32_t character) {
  return QChar::isLetter(character) && QChar::script(character) != QChar::Script_Latin;
}

}  // namespace

std::uint16_t virtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Escape: return kKeyEscape;
    case Qt::Key_Space: return kKeySpace;
    case Qt::Key_Left: return kKeyLeft;
    case Qt::Key_Up: return kKeyUp;
    case Qt::Key_Right: return kKeyRight;
    case Qt::Key_Down: return kKeyDown;
    default: break;
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<std::uint16_t>(kKeyLetterA + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    const std::uint16_t first = event.modifiers().testFlag(Qt::KeypadModifier) ? kKeyNumpad0 : kKeyDigit0;
    return static_cast<std::uint16_t>(first + (key - Qt::Key_0));
  }
  if (isLetterOfAnotherScript(characterOf(event))) return letterInPlaceOf(event.nativeScanCode());
  return 0;
}

}  // namespace platform
