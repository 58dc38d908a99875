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

// The stored form: five lines "NAME SCORE" in UTF-8, CR LF between them and none after the last.
// The score is the text after the line's last space, so a name may hold spaces. Reading also
// takes LF alone between lines, one line break after the fifth line and a UTF-8 byte-order mark
// in front, as editors leave them; it refuses anything else that is not a table.
class BestScores {
 public:
  // The table of the "SCORE" resource, read as a stored table is. Throws EResNotFound when the
  // program has no such resource and EInvalidScoreTable when it does not hold a table.
  static BestScores Default();
  // nullopt when the bytes are not a table. Entries stored out of order come back best first,
  // keeping their stored order among equal scores.
  static std::optional<BestScores> Read(std::string_view bytes);
  // The canonical stored form; Read gives the same table back.
  std::string Write() const;

  // True when the score is greater than the lowest one there; so 0 and below never enter.
  bool Enters(std::int32_t score) const;
  // Puts the record below every entry whose score is equal or higher, so that on a tie the
  // earlier record keeps its place, and drops the last entry. Returns the record's position
  // (0 is the best), or nullopt, changing nothing, when the score does not enter. The name
  // must pass IsValidName (CleanName's result always does): throws std::invalid_argument
  // otherwise, whatever the score.
  std::optional<std::size_t> Insert(ScoreEntry record);

  const std::array<ScoreEntry, kBestScoreCount>& Entries() const { return entries_; }

  friend bool operator==(const BestScores&, const BestScores&) = default;

 private:
  explicit BestScores(std::array<ScoreEntry, kBestScoreCount> entries) : entries_(std::move(entries)) {}

  std::array<ScoreEntry, kBestScoreCount> entries_;
};

// The names a table holds: valid UTF-8 of 1 to kMaxNameLength code points, with no control
// character (C0, DEL, C1), no bidirectional embedding, override or isolate (U+202A to U+202E,
// U+2066 to U+2069), which would reorder the name as it shows, and no U+FEFF, which a reader
// skips as a byte-order mark in front of the first name.
bool IsValidName(std::string_view name);
// The code points IsValidName takes, one at a time.
bool IsAllowedInName(char32_t codePoint);
// The spaces trimmed from the ends of a typed name: those of Unicode that are not controls.
bool IsNameSpace(char32_t codePoint);

// The name a stored one reads as, or nullopt when it is not one. Files written before the
// bidirectional controls were dropped may hold them, and stay readable: the stored name follows
// IsValidName's rule with those controls taken in (and counted), and reads without them; one
// that held nothing else reads as kDefaultPlayerName.
std::optional<std::string> ReadStoredName(std::string_view stored);

// What a typed name becomes: invalid UTF-8 bytes, control characters, bidirectional controls
// (and U+FEFF) dropped, spaces trimmed at both ends, cut to kMaxNameLength code points and
// trimmed again. If nothing is left, the fallback cleaned the same way; if nothing is left of it
// either, kDefaultPlayerName. The result always passes IsValidName. It counts code points and
// knows no Unicode data: the name window hands it a name already brought to NFC and to whole
// characters, which it leaves as it is.
std::string CleanName(std::string_view typed, std::string_view fallback);

// The name first offered for a record: the login name cleaned as CleanName does, but not cut,
// since the name window cuts it where a character ends and CleanName would cut where a code
// point does; kDefaultPlayerName when nothing is left.
std::string OfferedName(std::string_view loginName);

}  // namespace game
