// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table of best scores: five named entries, best first, the rule by which a new score
// enters it, and the stored form it is read from and written to (the "SCORE" text resource is
// the default table, in the same form).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/errors.h"

namespace game {

struct ScoreEntry {
  std::string Name;
  std::int32_t Score = 0;
  friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

inline constexpr std::size_t kBestScoreCount = 5;
// In characters (Unicode code points), not bytes.
inline constexpr std::size_t kMaxNameLength = 15;
// Stored data larger than this is not a table; well above the largest table (363 bytes).
inline constexpr std::size_t kMaxStoredTableSize = 4096;
inline constexpr std::string_view kScoreResource = "SCORE";
// The name a record takes when neither the typed name nor the fallback leaves anything.
inline constexpr std::string_view kDefaultPlayerName = "Joueur";

// The "SCORE" resource is there but does not hold a table.
class EInvalidScoreTable : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// What the names' rule needs of Unicode and the game does not carry: its data is Qt's, handed in
// by the windows (ui/name_unicode.h), so that the name field, the table's reader and every other
// reader of names bring a name to the same form with the same data.
class UnicodeText {
 public:
  // The text in Normalization Form C. The text holds Unicode scalar values only.
  virtual std::u32string Composed(std::u32string_view text) const = 0;
  // Where each character (extended grapheme cluster) of the text ends, in order: the last one is
  // text.size(); none for an empty text.
  virtual std::vector<std::size_t> CharacterEnds(std::u32string_view text) const = 0;

 protected:
  ~UnicodeText() = default;
};

// The stored form: five lines "NAME SCORE" in UTF-8, CR LF between them and none after the last.
// The score is the text after the line's last space, so a name may hold spaces. Reading also
// takes LF alone between lines, one line break after the fifth line and a UTF-8 byte-order mark
// in front, as editors leave them; it refuses anything else that is not a table. Each stored name
// is read as ReadStoredName reads it.
class BestScores {
 public:
  // The table of the "SCORE" resource, read as a stored table is. Its names are ours and in
  // ASCII, which is its own normal form, a character to a code point: it needs no Unicode data.
  // Throws EResNotFound when the program has no such resource and EInvalidScoreTable when it
  // does not hold a table of ASCII names.
  static BestScores Default();
  // nullopt when the bytes are not a table. Entries stored out of order come back best first,
  // keeping their stored order among equal scores.
  static std::optional<BestScores> Read(std::string_view bytes, const UnicodeText& unicode);
  // The canonical stored form; Read gives the same table back.
  std::string Write() const;

  // True when the score is greater than the lowest one there; so 0 and below never enter.
  bool Enters(std::int32_t score) const;
  // The position a record of that score takes (0 is the best): below every entry whose score is
  // equal or higher; nullopt when it does not enter.
  std::optional<std::size_t> PlaceOf(std::int32_t score) const;
  // Puts the record below every entry whose score is equal or higher, so that on a tie the
  // earlier record keeps its place, and drops the last entry. Returns the record's position
  // (0 is the best), or nullopt, changing nothing, when the score does not enter. The name
  // must pass IsValidName (CleanName's result always does): throws std::invalid_argument
  // otherwise, whatever the score. A name NameOf gives stays itself through Write and Read.
  std::optional<std::size_t> Insert(ScoreEntry record);

  const std::array<ScoreEntry, kBestScoreCount>& Entries() const { return entries_; }

  friend bool operator==(const BestScores&, const BestScores&) = default;

 private:
  explicit BestScores(std::array<ScoreEntry, kBestScoreCount> entries) : entries_(std::move(entries)) {}

  std::array<ScoreEntry, kBestScoreCount> entries_;
};

// ---- The one rule of a name ----------------------------------------------------------------------
//
// Wherever a name comes from (typed in the name window, read from a stored table), it is taken
// the same way: the code points no name holds are dropped (IsDroppedFromNames), the rest brought
// to NFC, and the characters that begin or end with a space trimmed at both ends (NameOf). What
// is left is a name when it holds 1 to kMaxNameLength code points (IsAcceptableName). The field
// never lets more be typed; a stored name that comes to nothing or to more makes its table
// unreadable, and the file is set aside.

// Controls (C0, DEL, C1); the bidirectional embeddings, overrides and isolates (U+202A to
// U+202E, U+2066 to U+2069), which would reorder the name as it shows; U+FEFF, which a reader
// skips as a byte-order mark in front of the first name.
bool IsDroppedFromNames(char32_t codePoint);
// The spaces trimmed from the ends of a name: those of Unicode that are not controls.
bool IsNameSpace(char32_t codePoint);

// A text as the name field shows it while the player types: the dropped code points out, NFC.
std::u32string NameText(std::u32string_view text, const UnicodeText& unicode);
// The name a text gives: NameText, trimmed at both ends of every character that begins or ends
// with a space (a space with an accent on it goes whole).
std::u32string NameOf(std::u32string_view text, const UnicodeText& unicode);
// A name NameOf gave that the table takes: 1 to kMaxNameLength code points.
bool IsAcceptableName(std::u32string_view name);
// NameOf, then as many whole characters as kMaxNameLength code points hold, trimmed again: the
// name the window gives for a text longer than the field takes (a long login name offered).
std::u32string FittedName(std::u32string_view text, const UnicodeText& unicode);

// The name a stored one reads as: NameOf its code points when that is acceptable; nullopt when
// it is not, or when the stored bytes are not UTF-8.
std::optional<std::string> ReadStoredName(std::string_view stored, const UnicodeText& unicode);

// ---- Names without Unicode data -----------------------------------------------------------------

// What can be checked of a name without Unicode data: valid UTF-8 of 1 to kMaxNameLength code
// points, none of them dropped from names, no space at either end. Every name NameOf gives and
// IsAcceptableName takes passes.
bool IsValidName(std::string_view name);

// The name a record takes from what the name window gave: invalid UTF-8 bytes and the dropped
// code points out, spaces trimmed at both ends, cut to kMaxNameLength code points and trimmed
// again. If nothing is left, the fallback cleaned the same way; if nothing is left of it either,
// kDefaultPlayerName. The result always passes IsValidName. It counts code points and knows no
// Unicode data: the name window hands it a name FittedName gave, which it leaves as it is.
std::string CleanName(std::string_view typed, std::string_view fallback);

// The name first offered for a record: the login name cleaned as CleanName does, but not cut,
// since the name window cuts it where a character ends and CleanName would cut where a code
// point does; kDefaultPlayerName when nothing is left.
std::string OfferedName(std::string_view loginName);

}  // namespace game
