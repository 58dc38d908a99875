// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/best_scores.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <stdexcept>

#include "platform/core/resources.h"

namespace game {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineBreak = "\r\n";
// Five names of kMaxNameLength four-byte characters, each with a space and ten digits.
constexpr std::size_t kLargestStoredTable =
    kBestScoreCount * (kMaxNameLength * 4 + 1 + 10) + (kBestScoreCount - 1) * kLineBreak.size();
// Five lines of 60 name bytes, a space and ten digits make 355 bytes, and four line breaks of two
// bytes bring that to 363. The check ties Write to Read: raising the entry count or the name
// length too far stops the build before Read could refuse a table that Write made.
static_assert(kLargestStoredTable <= kMaxStoredTableSize);

// ASCII digits only: no sign, no space, nothing but what Write puts there.
std::optional<std::int32_t> readScore(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char digit : digits) {
    if (digit < '0' || digit > '9') return std::nullopt;
    value = value * 10 + (digit - '0');
    // Tested after each digit, so value is at most 2147483647 before the next multiplication and
    // the 64-bit sum cannot overflow, however long the run of digits. Leading zeros pass: 007
    // reads as 7.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

std::optional<ScoreEntry> readLine(std::string_view line, const UnicodeText& unicode) {
  // Splitting at the last space keeps spaces inside the name: "Jean Paul 120" gives "Jean Paul"
  // and 120. A line ending in a space leaves no digits, which readScore refuses.
  const std::size_t space = line.rfind(' ');
  if (space == std::string_view::npos) return std::nullopt;
  std::optional<std::string> name = ReadStoredName(line.substr(0, space), unicode);
  if (!name) return std::nullopt;
  const std::optional<std::int32_t> score = readScore(line.substr(space + 1));
  if (!score) return std::nullopt;
  return ScoreEntry{std::move(*name), *score};
}

// ASCII is its own NFC and holds no character of more than one code point but CR LF, which no
// name holds: the Unicode data of the default table, whose names are all ASCII.
class AsciiText final : public UnicodeText {
 public:
  std::u32string Composed(std::u32string_view text) const override { return std::u32string(text); }
  std::vector<std::size_t> CharacterEnds(std::u32string_view text) const override {
    std::vector<std::size_t> ends(text.size());
    for (std::size_t i = 0; i < ends.size(); ++i) ends[i] = i + 1;
    return ends;
  }
};

}  // namespace

BestScores BestScores::Default() {
  const std::span<const std::uint8_t> data = platform::findResource(platform::kTextResource, kScoreResource);
  // Checked before Read because AsciiText's answers hold for ASCII only. A byte-order mark, which
  // Read would skip, is therefore refused here.
  const bool ascii = std::all_of(data.begin(), data.end(), [](std::uint8_t byte) { return byte < 0x80; });
  std::optional<BestScores> table;
  if (ascii) table = Read(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), AsciiText());
  if (!table) throw EInvalidScoreTable("Table des scores incorrecte : " + std::string(kScoreResource));
  return std::move(*table);
}

std::optional<BestScores> BestScores::Read(std::string_view bytes, const UnicodeText& unicode) {
  if (bytes.size() > kMaxStoredTableSize) return std::nullopt;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  // Only one final line break goes. A second one leaves an empty sixth line, which the loop
  // refuses.
  if (bytes.ends_with('\n')) {
    bytes.remove_suffix(1);
    if (bytes.ends_with('\r')) bytes.remove_suffix(1);
  }

  std::array<ScoreEntry, kBestScoreCount> entries;
  std::size_t count = 0;
  // The text after the last line break counts as a line too, so empty input is one empty line,
  // refused for want of a space.
  for (bool more = true; more;) {
    const std::size_t end = bytes.find('\n');
    more = end != std::string_view::npos;
    std::string_view line = bytes.substr(0, end);
    if (more && line.ends_with('\r')) line.remove_suffix(1);
    // Must come before the entry is stored: a sixth line would be written past the end of the
    // array.
    if (count == kBestScoreCount) return std::nullopt;
    std::optional<ScoreEntry> entry = readLine(line, unicode);
    if (!entry) return std::nullopt;
    entries[count++] = std::move(*entry);
    if (more) bytes.remove_prefix(end + 1);
  }
  if (count != kBestScoreCount) return std::nullopt;

  // Best first, equal scores in their stored order: an insertion sort, which for five entries
  // needs none of the buffer that std::stable_sort allocates.
  const auto better = [](const ScoreEntry& left, const ScoreEntry& right) { return left.Score > right.Score; };
  // The entries before next are already in order. upper_bound finds the first of them with a lower
  // score, and the rotation puts next there: 50, 30, 50 becomes 50, 50, 30, the later 50 staying
  // second.
  for (auto next = entries.begin() + 1; next != entries.end(); ++next) {
    std::rotate(std::upper_bound(entries.begin(), next, *next, better), next, next + 1);
  }
  return BestScores(std::move(entries));
}

std::string BestScores::Write() const {
  std::string stored;
  stored.reserve(kLargestStoredTable);
  for (const ScoreEntry& entry : entries_) {
    if (!stored.empty()) stored += kLineBreak;
    stored += entry.Name;
    stored += ' ';
    // The longest 32-bit value takes 11 characters, sign included, so to_chars always has room.
    char digits[16];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), entry.Score);
    stored.append(digits, written.ptr);
  }
  return stored;
}

// The last entry is the lowest because the table is kept best first. Equalling it is not enough to
// enter.
bool BestScores::Enters(std::int32_t score) const { return score > entries_.back().Score; }

std::optional<std::size_t> BestScores::PlaceOf(std::int32_t score) const {
  if (!Enters(score)) return std::nullopt;
  // Enters has shown that at least the last entry is lower, so the search always finds one. With
  // 50, 40, 40, 20, 10 a score of 40 gets position 3.
  const auto place =
      std::find_if(entries_.begin(), entries_.end(), [score](const ScoreEntry& entry) { return entry.Score < score; });
  return static_cast<std::size_t>(place - entries_.begin());
}

std::optional<std::size_t> BestScores::Insert(ScoreEntry record) {
  if (!IsValidName(record.Name)) throw std::invalid_argument("BestScores::Insert: the name cannot be stored");
  const std::optional<std::size_t> position = PlaceOf(record.Score);
  if (!position) return std::nullopt;
  const auto place = entries_.begin() + static_cast<std::ptrdiff_t>(*position);
  // Shifts from the end so that no entry is overwritten before it has moved; the last one is lost.
  // For position 4 the range is empty and the record simply replaces the last entry.
  std::move_backward(place, entries_.end() - 1, entries_.end());
  *place = std::move(record);
  return position;
}

}  // namespace game
