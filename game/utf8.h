// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Strict UTF-8, one code point at a time, for the names of the best-score table: overlong forms,
// surrogates, code points above U+10FFFF and cut sequences are not UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace game::utf8 {

struct Decoded {
  char32_t codePoint = 0;
  std::size_t length = 1;  // bytes taken from the text; one when not valid
  bool valid = false;
};

// The code point at the front of a text that is not empty, or one invalid byte.
inline Decoded decodeFront(std::string_view text) {
  const auto byteAt = [text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  const unsigned char lead = byteAt(0);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t length = 0;
  char32_t codePoint = 0;
  // The second byte's range is what rules out overlong forms, surrogates and code points
  // above U+10FFFF; the later bytes are plain continuation bytes.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0Fu;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07u;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t index = 1; index < length; ++index) {
    const unsigned char next = byteAt(index);
    const unsigned char low = index == 1 ? secondLow : 0x80;
    const unsigned char high = index == 1 ? secondHigh : 0xBF;
    if (next < low || next > high) return {};
    codePoint = codePoint << 6 | (next & 0x3Fu);
  }
  return {codePoint, length, true};
}

// Appends a Unicode scalar value (not a surrogate, at most U+10FFFF).
inline void append(std::string& out, char32_t codePoint) {
  const auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | codePoint >> 6);
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | codePoint >> 12);
    put(0x80 | (codePoint >> 6 & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | codePoint >> 18);
    put(0x80 | (codePoint >> 12 & 0x3F));
    put(0x80 | (codePoint >> 6 & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
}

}  // namespace game::utf8
