// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The names of the best-score table: the one rule every name is brought to, wherever it comes
// from, and the cleaning of a record's name that needs no Unicode data.
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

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

// The code points of a text, or nullopt when it is not UTF-8.
std::optional<std::u32string> codePointsOf(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    const utf8::Decoded decoded = utf8::decodeFront(text);
    if (!decoded.valid) return std::nullopt;
    codePoints.push_back(decoded.codePoint);
    text.remove_prefix(decoded.length);
  }
  return codePoints;
}

std::string utf8Of(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) utf8::append(text, codePoint);
  return text;
}

// A space, or a character that begins or ends with one: a space with an accent on it is trimmed
// whole, where trimming code points would leave the accent cut from its base.
bool isBlank(std::u32string_view character) { return IsNameSpace(character.front()) || IsNameSpace(character.back()); }

// The characters of a text NameText gave, as [begin, end) offsets, blank ones trimmed at both
// ends.
struct Characters {
  std::vector<std::size_t> ends;
  std::size_t first = 0;  // index in ends of the first character kept
  std::size_t last = 0;   // one past the last one kept
  std::size_t beginOf(std::size_t index) const { return index == 0 ? 0 : ends[index - 1]; }
};

Characters trimmedCharacters(std::u32string_view text, const UnicodeText& unicode) {
  Characters characters{unicode.CharacterEnds(text)};
  const auto characterAt = [&](std::size_t index) {
    return text.substr(characters.beginOf(index), characters.ends[index] - characters.beginOf(index));
  };
  characters.last = characters.ends.size();
  while (characters.first < characters.last && isBlank(characterAt(characters.first))) ++characters.first;
  while (characters.last > characters.first && isBlank(characterAt(characters.last - 1))) --characters.last;
  return characters;
}

// Trimming the front, cutting and trimming the back, in one pass, by code points: whatever
// follows the first kMaxNameLength characters kept is cut off anyway, so the reading stops there.
std::string cleaned(std::string_view typed) {
  std::array<char32_t, kMaxNameLength> kept;
  std::size_t count = 0;
  while (!typed.empty() && count < kMaxNameLength) {
    const utf8::Decoded decoded = utf8::decodeFront(typed);
    typed.remove_prefix(decoded.length);
    if (!decoded.valid || IsDroppedFromNames(decoded.codePoint)) continue;
    if (count == 0 && IsNameSpace(decoded.codePoint)) continue;
    kept[count++] = decoded.codePoint;
  }
  while (count > 0 && IsNameSpace(kept[count - 1])) --count;
  return utf8Of(std::u32string_view(kept.data(), count));
}

}  // namespace

bool IsDroppedFromNames(char32_t codePoint) {
  return isControl(codePoint) || isBidirectionalControl(codePoint) || codePoint == kByteOrderMark;
}

bool IsNameSpace(char32_t codePoint) {
  return codePoint == 0x0020 || codePoint == 0x00A0 || codePoint == 0x1680 ||
         (codePoint >= 0x2000 && codePoint <= 0x200A) || codePoint == 0x2028 || codePoint == 0x2029 ||
         codePoint == 0x202F || codePoint == 0x205F || codePoint == 0x3000;
}

std::u32string NameText(std::u32string_view text, const UnicodeText& unicode) {
  // Dropped before NFC: a control between a letter and its accent would otherwise keep the two
  // apart, and the name left after dropping it would not be NFC.
  std::u32string kept;
  kept.reserve(text.size());
  for (const char32_t codePoint : text) {
    if (!IsDroppedFromNames(codePoint)) kept.push_back(codePoint);
  }
  return unicode.Composed(kept);
}

std::u32string NameOf(std::u32string_view text, const UnicodeText& unicode) {
  const std::u32string whole = NameText(text, unicode);
  const Characters characters = trimmedCharacters(whole, unicode);
  if (characters.first == characters.last) return {};
  const std::size_t begin = characters.beginOf(characters.first);
  return whole.substr(begin, characters.ends[characters.last - 1] - begin);
}

bool IsAcceptableName(std::u32string_view name) { return !name.empty() && name.size() <= kMaxNameLength; }

std::u32string FittedName(std::u32string_view text, const UnicodeText& unicode) {
  std::u32string name = NameOf(text, unicode);
  if (name.size() <= kMaxNameLength) return name;
  const std::vector<std::size_t> ends = unicode.CharacterEnds(name);
  const auto past = std::upper_bound(ends.begin(), ends.end(), kMaxNameLength);
  name.resize(past == ends.begin() ? 0 : *(past - 1));
  // The cut may leave a blank character at the new end.
  const Characters characters = trimmedCharacters(name, unicode);
  name.resize(characters.first == characters.last ? 0 : characters.ends[characters.last - 1]);
  return name;
}

std::optional<std::string> ReadStoredName(std::string_view stored, const UnicodeText& unicode) {
  const std::optional<std::u32string> codePoints = codePointsOf(stored);
  if (!codePoints) return std::nullopt;
  const std::u32string name = NameOf(*codePoints, unicode);
  if (!IsAcceptableName(name)) return std::nullopt;
  return utf8Of(name);
}

bool IsValidName(std::string_view name) {
  const std::optional<std::u32string> codePoints = codePointsOf(name);
  if (!codePoints || !IsAcceptableName(*codePoints)) return false;
  if (IsNameSpace(codePoints->front()) || IsNameSpace(codePoints->back())) return false;
  return std::none_of(codePoints->begin(), codePoints->end(), IsDroppedFromNames);
}

std::string OfferedName(std::string_view loginName) {
  std::string name;
  std::size_t end = 0;  // past the last code point that is not a space
  while (!loginName.empty()) {
    const utf8::Decoded decoded = utf8::decodeFront(loginName);
    loginName.remove_prefix(decoded.length);
    if (!decoded.valid || IsDroppedFromNames(decoded.codePoint)) continue;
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
