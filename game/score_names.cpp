// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the best-score table: the rule a stored name follows, and how a typed one is
// brought to it.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "game/best_scores.h"
#include "game/utf8.h"

namespace game {

namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

bool isControl(char32_t codePoint) { return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F); }

// The embeddings, overrides and isolates: each opens a run that reorders what follows it, so a
// name holding one could make "abc" read "cba" (or an open one reach past its own end). The
// marks U+200E, U+200F and U+061C stay: they open nothing, only settle the direction of the
// punctuation and digits beside them, which a name in Hebrew or Arabic may need.
bool isBidirectionalControl(char32_t codePoint) {
  return (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

// What every version's reader takes in a stored name: bidirectional controls included, so that
// a file written before they were dropped stays readable.
bool storable(char32_t codePoint) { return !isControl(codePoint) && codePoint != kByteOrderMark; }

// Trimming the front, cutting and trimming the back, in one pass: whatever follows the first
// kMaxNameLength characters kept is cut off anyway, so the reading stops there.
std::string cleaned(std::string_view typed) {
  std::array<char32_t, kMaxNameLength> kept;
  std::size_t count = 0;
  while (!typed.empty() && count < kMaxNameLength) {
    const utf8::Decoded decoded = utf8::decodeFront(typed);
    typed.remove_prefix(decoded.length);
    if (!decoded.valid || !IsAllowedInName(decoded.codePoint)) continue;
    if (count == 0 && IsNameSpace(decoded.codePoint)) continue;
    kept[count++] = decoded.codePoint;
  }
  while (count > 0 && IsNameSpace(kept[count - 1])) --count;
  std::string name;
  for (std::size_t i = 0; i < count; ++i) utf8::append(name, kept[i]);
  return name;
}

}  // namespace

bool IsAllowedInName(char32_t codePoint) {
  return storable(codePoint) && !isBidirectionalControl(codePoint);
}

bool IsNameSpace(char32_t codePoint) {
  return codePoint == 0x0020 || codePoint == 0x00A0 || codePoint == 0x1680 ||
         (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 || codePoint == 0x2029 ||
         codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

bool IsValidName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t length = 1; !name.empty(); ++length) {
    const utf8::Decoded decoded = utf8::decodeFront(name);
    if (!decoded.valid || !IsAllowedInName(decoded.codePoint) || length > kMaxNameLength) return false;
    name.remove_prefix(decoded.length);
  }
  return true;
}

std::optional<std::string> ReadStoredName(std::string_view stored) {
  if (stored.empty()) return std::nullopt;
  bool holdsBidirectionalControls = false;
  std::size_t length = 0;
  for (std::string_view rest = stored; !rest.empty();) {
    const utf8::Decoded decoded = utf8::decodeFront(rest);
    if (!decoded.valid || !storable(decoded.codePoint) || ++length > kMaxNameLength) return std::nullopt;
    holdsBidirectionalControls = holdsBidirectionalControls || isBidirectionalControl(decoded.codePoint);
    rest.remove_prefix(decoded.length);
  }
  // Every name this version writes reads in one copy; only an earlier version's takes a second pass.
  if (!holdsBidirectionalControls) return std::string(stored);
  std::string name;
  for (std::string_view rest = stored; !rest.empty();) {
    const utf8::Decoded decoded = utf8::decodeFront(rest);
    if (!isBidirectionalControl(decoded.codePoint)) name.append(rest.substr(0, decoded.length));
    rest.remove_prefix(decoded.length);
  }
  if (name.empty()) name = kDefaultPlayerName;
  return name;
}

std::string OfferedName(std::string_view loginName) {
  std::string name;
  std::size_t end = 0;  // past the last code point that is not a space
  while (!loginName.empty()) {
    const utf8::Decoded decoded = utf8::decodeFront(loginName);
    loginName.remove_prefix(decoded.length);
    if (!decoded.valid || !IsAllowedInName(decoded.codePoint)) continue;
    if (name.empty() && IsNameSpace(decoded.codePoint)) continue;
    utf8::append(name, decoded.codePoint);
    if (!IsNameSpace(decoded.codePoint)) end = name.size();
  }
  name.resize(end);
  return name.empty() ? std::string(kDefaultPlayerName) : name;
}

std::string CleanName(std::string_view typed, std::string_view fallback) {
  std::string name = cleaned(typed);
  if (name.empty()) name = cleaned(fallback);
  if (name.empty()) name = kDefaultPlayerName;
  return name;
}

}  // namespace game
