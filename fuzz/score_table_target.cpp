// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry point for the best-score table. For every input: the reader accepts it exactly
// when a reference reader, worked out here from the format rather than from the code, does, and
// then gives the same entries (the names by the game's one rule of a name, shared with the name
// field); an accepted table is five entries best first with names the field could have written
// and scores of 0 or more; Write gives the canonical form and Read gives the table back from it;
// a record entering the table follows the insert rule; and the input, cut in two and taken as a
// typed name and its fallback, cleans into what a step-by-step cleaning gives, and the name the
// window fits from it is one the reader takes back as itself. A wrong result aborts with the reason on stderr. The same function is linked into
// the corpus replay.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/best_scores.h"
#include "ui/name_unicode.h"

namespace {

using game::BestScores;
using game::ScoreEntry;

[[noreturn]] void finding(const char* what) {
  std::fprintf(stderr, "best-score table: %s\n", what);
  std::abort();
}

// ---- The format, taken apart on its own --------------------------------------------------------

// The code point at the front of a text and its length in bytes, or nullopt when the text does
// not start with one: decoded from the bit patterns, then overlong forms, surrogates and values
// above U+10FFFF thrown out.
std::optional<std::pair<char32_t, std::size_t>> decodeOne(std::string_view text) {
  const unsigned lead = static_cast<unsigned char>(text.front());
  // The lead byte's high bits: 0xxxxxxx, 110xxxxx, 1110xxxx, 11110xxx.
  const std::size_t length = lead < 0x80             ? 1
                             : (lead & 0xE0) == 0xC0 ? 2
                             : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0 ? 4
                                                     : 0;
  if (length == 0 || text.size() < length) return std::nullopt;
  char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (next & 0x3F);
  }
  const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) return std::nullopt;
  return std::pair{value, length};
}

// The code points of a text, or nullopt when it is not UTF-8.
std::optional<std::u32string> codePointsOf(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) {
    const auto decoded = decodeOne(text);
    if (!decoded) return std::nullopt;
    codePoints.push_back(decoded->first);
    text.remove_prefix(decoded->second);
  }
  return codePoints;
}

std::string utf8Of(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t c : codePoints) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else if (c < 0x10000) {
      text += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
    } else {
      text += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
               static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return text;
}

// Dropped from any name: the controls, the bidirectional embeddings, overrides and isolates, and
// U+FEFF, a byte-order mark.
bool isDropped(char32_t c) {
  return c <= 0x1F || (c >= 0x7F && c <= 0x9F) || c == 0xFEFF || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

// The names' one rule is the game's own, with the program's Unicode data: a stored name reads as
// the name its text gives, and must give one.
const game::UnicodeText& unicode() { return ui::unicodeText(); }

// A name a table can hold: one the name field could have written, which the rule leaves as it is.
bool storableName(std::string_view name) {
  const std::optional<std::u32string> codePoints = codePointsOf(name);
  if (!codePoints || codePoints->empty() || codePoints->size() > game::kMaxNameLength) return false;
  if (std::any_of(codePoints->begin(), codePoints->end(), isDropped)) return false;
  return game::NameOf(*codePoints, unicode()) == *codePoints;
}

std::optional<std::string> storedName(std::string_view stored) {
  const std::optional<std::u32string> codePoints = codePointsOf(stored);
  if (!codePoints) return std::nullopt;
  const std::u32string name = game::NameOf(*codePoints, unicode());
  if (!game::IsAcceptableName(name)) return std::nullopt;
  return utf8Of(name);
}

// Compared as text: leading zeros off, then at most the ten digits of 2147483647.
std::optional<std::int32_t> storedScore(std::string_view text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const std::size_t significant = std::min(text.find_first_not_of('0'), text.size());
  const std::string_view digits = text.substr(significant);
  if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) return std::nullopt;
  return digits.empty() ? 0 : static_cast<std::int32_t>(std::stoll(std::string(digits)));
}

std::optional<std::vector<ScoreEntry>> referenceRead(std::string_view bytes) {
  if (bytes.size() > game::kMaxStoredTableSize) return std::nullopt;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes = bytes.substr(3);
  // Pieces between LFs; each but an unended last one may end with the CR of a CR LF.
  std::vector<std::string_view> lines;
  std::vector<bool> ended;
  for (std::size_t start = 0;;) {
    const std::size_t lf = bytes.find('\n', start);
    lines.push_back(bytes.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
    ended.push_back(lf != std::string_view::npos);
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  if (lines.size() > 1 && lines.back().empty()) {  // the one line break allowed after the last line
    lines.pop_back();
    ended.pop_back();
  }
  if (lines.size() != game::kBestScoreCount) return std::nullopt;
  std::vector<ScoreEntry> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (ended[i] && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t space = line.find_last_of(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::optional<std::string> name = storedName(line.substr(0, space));
    const std::optional<std::int32_t> score = storedScore(line.substr(space + 1));
    if (!name || !score) return std::nullopt;
    entries.push_back({*name, *score});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.Score > b.Score; });
  return entries;
}

std::string canonicalForm(const BestScores& table) {
  std::string text;
  for (const ScoreEntry& entry : table.Entries()) {
    text += (text.empty() ? "" : "\r\n") + entry.Name + " " + std::to_string(entry.Score);
  }
  return text;
}

// A typed name cleaned step by step: what is not UTF-8, the controls and the bidirectional
// controls out, the spaces trimmed, the cut, the spaces trimmed again.
std::string referenceClean(std::string_view typed) {
  std::u32string kept;
  while (!typed.empty()) {
    const auto decoded = decodeOne(typed);
    if (decoded && !isDropped(decoded->first)) {
      kept += decoded->first;
    }
    typed.remove_prefix(decoded ? decoded->second : 1);  // a byte that starts no character goes alone
  }
  const std::u32string spaces = U"\u0020\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008"
                                U"\u2009\u200A\u2028\u2029\u202F\u205F\u3000";
  const auto trim = [&spaces](std::u32string text) {
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::u32string::npos) return std::u32string();
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
  };
  return utf8Of(trim(trim(kept).substr(0, game::kMaxNameLength)));
}

// ---- Properties ----------------------------------------------------------------------------------

void checkTable(const BestScores& table) {
  const auto& entries = table.Entries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!storableName(entries[i].Name)) finding("a table holds a name that cannot be stored");
    if (entries[i].Score < 0) finding("a table holds a negative score");
    if (i > 0 && entries[i - 1].Score < entries[i].Score) finding("a table is not best first");
  }
  const std::string stored = table.Write();
  if (stored != canonicalForm(table)) finding("Write does not give the canonical form");
  const std::optional<BestScores> reread = BestScores::Read(stored, unicode());
  if (!reread || !(*reread == table)) finding("Read does not give back what Write wrote");
}

void checkInsert(const BestScores& before, ScoreEntry record) {
  BestScores table = before;
  const bool enters = table.Enters(record.Score);
  if (enters != (record.Score > before.Entries().back().Score)) finding("Enters disagrees with the lowest score");
  const std::optional<std::size_t> position = table.Insert(record);
  if (position.has_value() != enters) finding("Insert disagrees with Enters");
  if (!position) {
    if (!(table == before)) finding("a record that does not enter changed the table");
    return;
  }
  const auto& entries = table.Entries();
  if (*position >= entries.size() || !(entries[*position] == record)) finding("the record is not where Insert says");
  for (std::size_t i = 0, kept = 0; i < entries.size(); ++i) {
    if (i == *position) continue;
    if (!(entries[i] == before.Entries()[kept++])) finding("Insert lost or reordered an earlier entry");
    if (i < *position && entries[i].Score < record.Score) finding("a lower score stayed above the record");
    if (i > *position && entries[i].Score >= record.Score) finding("an equal or higher score went below the record");
  }
  checkTable(table);
}

// The code points of a typed text: what is not UTF-8 goes a byte at a time, as the field's
// text, which holds no such bytes, never has them.
std::u32string typedCodePoints(std::string_view typed) {
  std::u32string codePoints;
  while (!typed.empty()) {
    const auto decoded = decodeOne(typed);
    if (decoded) codePoints += decoded->first;
    typed.remove_prefix(decoded ? decoded->second : 1);
  }
  return codePoints;
}

// A table of five entries of the name.
std::optional<BestScores> readFiveOf(const std::string& name) {
  std::string stored;
  for (std::size_t i = 0; i < game::kBestScoreCount; ++i) stored += (i ? "\r\n" : "") + name + " 7";
  return BestScores::Read(stored, unicode());
}

// The name the window gives for a typed text, checked: nothing, or a name the rule leaves as it is
// and the reader reads back as itself.
std::string checkFittedName(std::string_view typed) {
  const std::u32string fitted = game::FittedName(typedCodePoints(typed), unicode());
  const std::string name = utf8Of(fitted);
  if (fitted.empty()) return name;
  if (!game::IsAcceptableName(fitted) || !storableName(name) || !game::IsValidName(name)) {
    finding("the window's name is not one the table holds");
  }
  const std::optional<BestScores> table = readFiveOf(name);
  if (!table || table->Entries().front().Name != name) finding("the reader does not read the window's name back");
  return name;
}

// Cleans a typed name as the record is given it and checks the result; returns it.
std::string checkCleanName(std::string_view typed, std::string_view fallback) {
  const std::string name = game::CleanName(typed, fallback);
  std::string expected = referenceClean(typed);
  if (expected.empty()) expected = referenceClean(fallback);
  if (expected.empty()) expected = game::kDefaultPlayerName;
  if (name != expected) finding("CleanName differs from the cleaning step by step");
  if (!game::IsValidName(name)) finding("CleanName gave a name that cannot be stored");
  // The window hands CleanName names it has fitted: those it leaves as they are.
  const std::string windowTyped = checkFittedName(typed);
  const std::string windowFallback = checkFittedName(fallback);
  const std::string given = game::CleanName(windowTyped, windowFallback);
  if (!windowTyped.empty() && given != windowTyped) finding("CleanName changed the window's name");
  const std::optional<BestScores> table = readFiveOf(given);
  if (!table || table->Entries().front().Name != given) finding("the reader does not read the record's name back");
  return given;
}

// A score near one of the table's, picked by the input: where ties and the lowest score lie.
std::int32_t scoreNear(const BestScores& table, std::string_view input) {
  const std::size_t pick = input.empty() ? 0 : static_cast<unsigned char>(input.back());
  const std::int64_t score = std::int64_t{table.Entries()[pick % game::kBestScoreCount].Score} + pick / 5 % 3 - 1;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(score, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::optional<BestScores> table = BestScores::Read(input, unicode());
  const std::optional<std::vector<ScoreEntry>> expected = referenceRead(input);
  if (table.has_value() != expected.has_value()) {
    finding(table ? "accepted what is not a table" : "refused a well-formed table");
  }
  const std::string name = checkCleanName(input.substr(0, size / 2), input.substr(size / 2));
  if (table) {
    if (!std::equal(table->Entries().begin(), table->Entries().end(), expected->begin(), expected->end())) {
      finding("the entries read differ from the stored ones");
    }
    checkTable(*table);
    checkInsert(*table, {name, scoreNear(*table, input)});
  }
  static const BestScores defaults = BestScores::Default();
  checkInsert(defaults, {name, scoreNear(defaults, input)});
  return 0;
}
