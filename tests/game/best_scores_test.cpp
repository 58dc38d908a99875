// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The best-score table: which scores enter and where, the stored form read and written, and
// what a typed name becomes.
#include "game/best_scores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/resources.h"
#include "ui/name_unicode.h"

namespace game {
namespace {

using namespace std::string_literals;

// The program's Unicode data: the names' rule is read with what the program reads it with.
const UnicodeText& unicode() { return ui::unicodeText(); }

// Both ends of the 32-bit range appear as scores in the insertion cases, where a comparison made
// by subtraction or a step of one past the end would overflow. The stored form reaches only the
// upper one: 2147483647 is read, 2147483648 is refused, and a minus sign is not read at all.
constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();

// Parameterised cases are named by what they show.
std::string caseName(std::string_view what) {
  // GoogleTest takes only letters, digits and underscores in the name of a parameterised case, and
  // the names within one suite must differ. "equal to the lowest" becomes "equal_to_the_lowest";
  // two descriptions that differ only in punctuation would come out the same and stop the run.
  std::string name(what);
  for (char& c : name) {
    // The cast matters for bytes above 0x7F: where char is signed they are negative, and
    // std::isalnum is undefined for such values.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The piece is copied as a whole, so a character of several UTF-8 bytes is never split. A count of
// zero gives an empty string.
std::string repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

std::string joined(const std::vector<std::string>& lines, std::string_view lineBreak = "\r\n") {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += lineBreak;
    text += line;
  }
  return text;
}

// The table is made by writing the entries in their stored form and reading them back, so the
// entries must obey the reader's rules: names it accepts and scores from 0 up. The reader also
// sorts, so entries not given best first come back in another order.
BestScores tableOf(const std::array<ScoreEntry, kBestScoreCount>& entries) {
  std::vector<std::string> lines;
  for (const ScoreEntry& entry : entries) lines.push_back(entry.Name + " " + std::to_string(entry.Score));
  const std::optional<BestScores> table = BestScores::Read(joined(lines), unicode());
  // A bad table is a mistake in the test itself. ASSERT macros cannot be used in a function that
  // returns a value, so an exception ends the test here, before the empty optional is
  // dereferenced.
  if (!table) throw std::logic_error("the test's table does not read: " + joined(lines));
  return *table;
}

// Names A to E with the given scores, best first.
BestScores lettersWith(const std::array<std::int32_t, kBestScoreCount>& scores) {
  // Scores {50, 40, 30, 20, 10} become A 50, B 40, C 30, D 20 and E 10. The scores must not rise
  // from one to the next, or the reader's sorting would separate the letters from their
  // alphabetical places and the expected name strings would no longer fit.
  std::array<ScoreEntry, kBestScoreCount> entries;
  for (std::size_t i = 0; i < kBestScoreCount; ++i) entries[i] = {std::string(1, static_cast<char>('A' + i)), scores[i]};
  return tableOf(entries);
}

// Names are run together with no separator, which suits one-letter names: "ABNCD" gives the whole
// order of the table in one comparison.
std::string namesOf(const BestScores& table) {
  std::string names;
  for (const ScoreEntry& entry : table.Entries()) names += entry.Name;
  return names;
}

// ---- Entering the table -------------------------------------------------------------------------

struct InsertCase {
  // Shown in failure messages and, through caseName, turned into the name of the case.
  const char* what;
  // Best first and never negative, since the table is built through the reader.
  std::array<std::int32_t, kBestScoreCount> before;
  std::int32_t score;
  // Counted from 0 at the top. No value means the score does not enter and the table must stay as
  // it was.
  std::optional<std::size_t> position;
  const char* namesAfter;  // the record is N
};
// GoogleTest finds this function by argument-dependent lookup when it prints a parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const InsertCase& insert, std::ostream* out) { *out << insert.what; }

class InsertRule : public ::testing::TestWithParam<InsertCase> {};

// Enters, PlaceOf and Insert must agree on one answer. The first two are asked before Insert,
// since the record itself would change the reply: 35 has place 2 in 50, 40, 30, 20, 10, but once
// it is in, an equal score would have place 3.
TEST_P(InsertRule, TheRecordGoesBelowEveryEqualOrHigherScoreAndTheLastDropsOut) {
  const InsertCase& insert = GetParam();
  const BestScores before = lettersWith(insert.before);
  BestScores table = before;
  EXPECT_EQ(table.Enters(insert.score), insert.position.has_value());
  EXPECT_EQ(table.PlaceOf(insert.score), insert.position) << "the place the name window announces";
  EXPECT_EQ(table.Insert({"N", insert.score}), insert.position);
  EXPECT_EQ(namesOf(table), insert.namesAfter);
  // For a refused score the whole table is compared, scores included, as the names alone would not
  // show a changed score.
  if (!insert.position) {
    EXPECT_EQ(table, before);
    return;
  }
  // Walks the old table beside the new one and stands still at the record's place. With the record
  // at 2, new entries 0 and 1 match old 0 and 1, new 3 and 4 match old 2 and 3, and old entry 4 is
  // never reached: it is the one that dropped out.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < kBestScoreCount; ++i) {
    const ScoreEntry& entry = table.Entries()[i];
    if (i == *insert.position) {
      EXPECT_EQ(entry, (ScoreEntry{"N", insert.score}));
    } else {
      EXPECT_EQ(entry, before.Entries()[kept++]) << "entry " << i;
    }
  }
}

// The place is the number of entries whose score is equal or higher, and a count of five means no
// entry. For 30 against 50, 30, 30, 20, 10 the count is 3, so the record goes below both equal
// scores; 11 against a lowest of 10 counts 4 and takes the last place; 10 counts 5 and is refused.
// A table of zeros thus refuses 0 but takes 1 at the top.
INSTANTIATE_TEST_SUITE_P(
    Scores, InsertRule,
    ::testing::Values(
        InsertCase{"above all", {50, 40, 30, 20, 10}, 60, 0, "NABCD"},
        InsertCase{"between two", {50, 40, 30, 20, 10}, 35, 2, "ABNCD"},
        InsertCase{"tie with the best goes second", {50, 40, 30, 20, 10}, 50, 1, "ANBCD"},
        InsertCase{"tie in the middle goes below", {50, 40, 30, 20, 10}, 30, 3, "ABCND"},
        InsertCase{"tie with two equal goes below both", {50, 30, 30, 20, 10}, 30, 3, "ABCND"},
        InsertCase{"one above the lowest", {50, 40, 30, 20, 10}, 11, 4, "ABCDN"},
        InsertCase{"equal to the lowest", {50, 40, 30, 20, 10}, 10, std::nullopt, "ABCDE"},
        InsertCase{"below all", {50, 40, 30, 20, 10}, 5, std::nullopt, "ABCDE"},
        InsertCase{"zero into a table of zeros", {0, 0, 0, 0, 0}, 0, std::nullopt, "ABCDE"},
        InsertCase{"one into a table of zeros", {0, 0, 0, 0, 0}, 1, 0, "NABCD"},
        InsertCase{"negative", {0, 0, 0, 0, 0}, -1, std::nullopt, "ABCDE"},
        InsertCase{"lowest 32 bit", {0, 0, 0, 0, 0}, kLowest, std::nullopt, "ABCDE"},
        InsertCase{"full table of equal scores, the same", {70, 70, 70, 70, 70}, 70, std::nullopt, "ABCDE"},
        InsertCase{"full table of equal scores, one more", {70, 70, 70, 70, 70}, 71, 0, "NABCD"},
        InsertCase{"highest 32 bit", {50, 40, 30, 20, 10}, kHighest, 0, "NABCD"},
        InsertCase{"highest 32 bit tied with the best", {kHighest, 40, 30, 20, 10}, kHighest, 1, "ANBCD"},
        InsertCase{"highest 32 bit into a table of them", {kHighest, kHighest, kHighest, kHighest, kHighest},
                   kHighest, std::nullopt, "ABCDE"}),
    [](const auto& info) { return caseName(info.param.what); });

TEST(BestScores, EqualScoresStayInTheOrderTheyCameIn) {
  BestScores table = BestScores::Default();
  // The three records at 30 fill places 0 to 2 in the order they came, above the zeros of the
  // default table.
  for (const char* name : {"first", "second", "third"}) table.Insert({name, 30});
  EXPECT_EQ(table.Insert({"fourth", 40}), 0u);
  // Four entries are now at 30 or more, with "fourth" on top at 40, so this one takes the last
  // place and pushes out the last zero.
  EXPECT_EQ(table.Insert({"fifth", 30}), 4u);
  EXPECT_EQ(namesOf(table), "fourthfirstsecondthirdfifth");
  // With all five entries at 30 or more, a further 30 finds no place.
  EXPECT_FALSE(table.Enters(30));
}

// The scores 100 and 0 stand for one that would enter and one that would not. The exception is
// expected for both, so the name has to be checked before the score is allowed to end the call
// early.
TEST(BestScores, ARecordWhoseNameCannotBeStoredIsRefusedWhateverItsScore) {
  const BestScores before = lettersWith({50, 40, 30, 20, 10});
  // Some literals are split, as in "\xE2\x80\xAE" followed by "abc", because a hexadecimal escape
  // takes every hexadecimal digit after it and would swallow the a, b and c. The last two names
  // are refused for a space at one end, which IsValidName's callers must have trimmed already.
  for (const std::string& name : {""s, "A\nB"s, "ABCDEFGHIJKLMNOP"s, "A\xFF"s, "\xEF\xBB\xBF"s, "\xE2\x80\xAE" "abc"s,
                                  "a\xE2\x81\xA6" "b"s, " A"s, "A\xC2\xA0"s}) {
    for (const std::int32_t score : {100, 0}) {
      // A fresh copy for each round, so that a change left behind by a refused record shows at the
      // score that caused it.
      BestScores table = before;
      EXPECT_THROW(table.Insert({name, score}), std::invalid_argument) << name << " with " << score;
      EXPECT_EQ(table, before);
    }
  }
}

// ---- Reading --------------------------------------------------------------------------------------

struct GoodInput {
  // A stored text together with the entries it must give. The text is a std::string because one
  // case has a NUL inside a name.
  const char* what;
  std::string stored;
  std::array<ScoreEntry, kBestScoreCount> entries;
};
void PrintTo(const GoodInput& input, std::ostream* out) { *out << input.what; }

// Pads a score with leading zeros so that the stored table is exactly `size` bytes long.
std::string tableOfSize(std::size_t size) {
  // The four other lines take 20 bytes, the head 2 and the final digit 1, so the size must be at
  // least 23; below that the unsigned subtraction would wrap to a huge count. A size of 30 gives
  // seven zeros before the 5. The zeros leave the value alone, so the table always reads as 5, 4,
  // 3, 2, 1.
  const std::string rest = "\r\nB 4\r\nC 3\r\nD 2\r\nE 1";
  const std::string head = "A ";
  return head + std::string(size - head.size() - rest.size() - 1, '0') + "5" + rest;
}

// Fifteen characters in 60 bytes: a name of the greatest length only if the limit counts
// characters rather than bytes.
const std::string kFifteenSmiles = repeated("\xF0\x9F\x98\x80", 15);

class ReadableTable : public ::testing::TestWithParam<GoodInput> {};

// The assertion has to come before the entries are compared, since a refused input leaves nothing
// to dereference.
TEST_P(ReadableTable, IsReadBestFirst) {
  const std::optional<BestScores> table = BestScores::Read(GetParam().stored, unicode());
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Entries(), GetParam().entries);
}

// Shared by the cases that vary only the form of the text. The outer braces are for std::array and
// the next pair for the plain array inside it; with one pair fewer, the first entry would be taken
// as the whole inner array.
const std::array<ScoreEntry, kBestScoreCount> kFiveToOne = {
    {{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}};

// A line is split at its last space, so "1 2 3 8" is the name "1 2 3" with score 8. The name's
// length is judged after dropping controls and composing: 15 pairs of e and accent are 30 code
// points as stored but 15 once composed, and are accepted. The case with \0 needs the s suffix,
// which covers the whole run of joined literals; without it the text would end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ReadableTable,
    ::testing::Values(
        GoodInput{"canonical", "A 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1", kFiveToOne},
        GoodInput{"LF between lines", "A 5\nB 4\nC 3\nD 2\nE 1", kFiveToOne},
        GoodInput{"CR LF and LF mixed", "A 5\nB 4\r\nC 3\nD 2\r\nE 1", kFiveToOne},
        GoodInput{"CR LF after the last line", "A 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1\r\n", kFiveToOne},
        GoodInput{"LF after the last line", "A 5\nB 4\nC 3\nD 2\nE 1\n", kFiveToOne},
        GoodInput{"byte-order mark in front", "\xEF\xBB\xBF" "A 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1", kFiveToOne},
        GoodInput{"names with spaces, trimmed at both ends as the field trims them",
                  "Jean Dupont 9\r\n1 2 3 8\r\n  lead 7\r\ntrail  6\r\na  b 5",
                  {{{"Jean Dupont", 9}, {"1 2 3", 8}, {"lead", 7}, {"trail", 6}, {"a  b", 5}}}},
        GoodInput{"Unicode spaces trimmed at both ends, kept inside",
                  "\xC2\xA0\xC2\xA0" "A 5\r\n\xE2\x80\xAF" "B\xE3\x80\x80 4\r\n\xE2\x80\x83" "C\xC2\xA0" "C 3\r\nD 2\r\nE 1",
                  {{{"A", 5}, {"B", 4}, {"C\xC2\xA0" "C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"a space with an accent on it trimmed whole", " \xCC\x81" "A 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  kFiveToOne},
        GoodInput{"8 decomposed e acute count 8, as in the field", repeated("e\xCC\x81", 8) + " 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{repeated("\xC3\xA9", 8), 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"15 decomposed e acute, 30 code points as stored, read composed",
                  repeated("e\xCC\x81", 15) + " 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{repeated("\xC3\xA9", 15), 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"Hangul jamo read as their syllable", "\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{"\xED\x95\x9C", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"controls and U+FEFF in a name dropped, as the field drops them",
                  "C\tC 5\r\nC\x1B" "C 4\r\nC\x7F\xC2\x80\xC2\x85\xC2\x9F" "C 3\r\nC\0C 2\r\nC\xEF\xBB\xBF" "C 1"s,
                  {{{"CC", 5}, {"CC", 4}, {"CC", 3}, {"CC", 2}, {"CC", 1}}}},
        GoodInput{"a control between a letter and its accent dropped before NFC",
                  "e\t\xCC\x81 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1", {{{"\xC3\xA9", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"out of order, equal scores kept in stored order", "A 10\r\nB 30\r\nC 10\r\nD 30\r\nE 20",
                  {{{"B", 30}, {"D", 30}, {"E", 20}, {"A", 10}, {"C", 10}}}},
        GoodInput{"non-ASCII names", "Zo\xC3\xA9 5\r\n\xE6\x97\xA5\xE6\x9C\xAC 4\r\nC\xC2\xA0" "C 3\r\nD 2\r\nE 1",
                  {{{"Zo\xC3\xA9", 5}, {"\xE6\x97\xA5\xE6\x9C\xAC", 4}, {"C\xC2\xA0" "C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"first and last code points of each UTF-8 length",
                  "\x21\x7E 5\r\nD\xC2\xA0\xDF\xBF 4\r\n\xE0\xA0\x80\xEF\xBF\xBF 3\r\n\xF0\x90\x80\x80\xF4\x8F\xBF\xBF 2\r\n"
                  "\xED\x9F\xBF\xEE\x80\x80 1",
                  {{{"\x21\x7E", 5},
                    {"D\xC2\xA0\xDF\xBF", 4},
                    {"\xE0\xA0\x80\xEF\xBF\xBF", 3},
                    {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", 2},
                    {"\xED\x9F\xBF\xEE\x80\x80", 1}}}},
        GoodInput{"name of 15 four-byte characters", kFifteenSmiles + " 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{kFifteenSmiles, 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"name of 15 ASCII characters", "ABCDEFGHIJKLMNO 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{"ABCDEFGHIJKLMNO", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"highest 32 bit score", "A 2147483647\r\nB 4\r\nC 3\r\nD 2\r\nE 0",
                  {{{"A", kHighest}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 0}}}},
        GoodInput{"leading zeros", "A 0005\r\nB 04\r\nC 3\r\nD 02\r\nE 00000000000000000001", kFiveToOne},
        GoodInput{"exactly the largest size", tableOfSize(kMaxStoredTableSize), kFiveToOne},
        // Written before bidirectional controls were dropped: still a table, shown as typed.
        GoodInput{"bidirectional controls of an earlier version read without them",
                  "\xE2\x80\xAE" "abc 5\r\nB\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD" "B 4\r\n"
                  "\xE2\x81\xA6" "C\xE2\x81\xA7\xE2\x81\xA8\xE2\x81\xA9 3\r\nD 2\r\nE 1",
                  {{{"abc", 5}, {"BB", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"15 code points counting a bidirectional control",
                  "ABCDEFGHIJKLMN\xE2\x80\xAE 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{"ABCDEFGHIJKLMN", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"16 code points of which a bidirectional control, which does not count",
                  "ABCDEFGHIJKLMNO\xE2\x80\xAE 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1",
                  {{{"ABCDEFGHIJKLMNO", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}}},
        GoodInput{"byte-order mark twice in front: the second one is in the name, and dropped",
                  "\xEF\xBB\xBF\xEF\xBB\xBF" "A 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1", kFiveToOne},
        GoodInput{"directional marks kept",
                  "\xE2\x80\x8F" "A 5\r\nB\xE2\x80\x8E 4\r\n\xD8\x9C" "C 3\r\nD 2\r\nE 1",
                  {{{"\xE2\x80\x8F" "A", 5}, {"B\xE2\x80\x8E", 4}, {"\xD8\x9C" "C", 3}, {"D", 2}, {"E", 1}}}}),
    [](const auto& info) { return caseName(info.param.what); });

// No expected table here: each of these texts must give no table at all, not one with the bad line
// left out.
struct BadInput {
  const char* what;
  std::string stored;
};
void PrintTo(const BadInput& input, std::ostream* out) { *out << input.what; }

// A good table with one line replaced.
std::string withLine(std::size_t index, const std::string& line) {
  // The replacement may carry line breaks of its own. "EEEEE 10\r\nFFFFF 0" at index 4 makes six
  // lines, and "BBBBB 40\r" at index 1 makes CR CR LF. The other four lines stay good, so a
  // refusal can only come from the one replaced. An index above 4 throws.
  std::vector<std::string> lines = {"AAAAA 50", "BBBBB 40", "CCCCC 30", "DDDDD 20", "EEEEE 10"};
  lines.at(index) = line;
  return joined(lines);
}

class UnreadableTable : public ::testing::TestWithParam<BadInput> {};

TEST_P(UnreadableTable, IsRefused) {
  // An exactly sized copy, so that a read past the end is caught by the address sanitizer.
  const std::unique_ptr<char[]> exact(new char[GetParam().stored.size()]);
  std::copy(GetParam().stored.begin(), GetParam().stored.end(), exact.get());
  // The view has no terminating NUL behind it, so the reader must go by the length alone. For the
  // empty input the pointer is valid but has no byte that may be read.
  EXPECT_EQ(BestScores::Read(std::string_view(exact.get(), GetParam().stored.size()), unicode()), std::nullopt);
}

// Length is judged after NFC in both directions: U+0344 becomes two code points, so 8 of them make
// 16 and are refused. In the first NUL case the literal is split before the final 0, because \00
// would be read as a single octal escape and the digit would be lost. The letter O in "5O" and the
// digits from other scripts show that only ASCII digits count in a score.
INSTANTIATE_TEST_SUITE_P(
    Inputs, UnreadableTable,
    ::testing::Values(
        BadInput{"empty", ""},
        BadInput{"four lines", "A 5\r\nB 4\r\nC 3\r\nD 2"},
        BadInput{"six lines", withLine(4, "EEEEE 10\r\nFFFFF 0")},
        BadInput{"two line breaks after the last line", withLine(4, "EEEEE 10\r\n\r\n")},
        BadInput{"line break alone", "\r\n"},
        BadInput{"blank line between two", withLine(2, "\r\nCCCCC 30")},
        BadInput{"blank line in place of one", withLine(2, "")},
        BadInput{"CR alone between lines", "A 5\rB 4\rC 3\rD 2\rE 1"},
        BadInput{"CR alone after the last line", withLine(4, "EEEEE 10\r")},
        BadInput{"CR twice before LF", withLine(1, "BBBBB 40\r")},
        BadInput{"line without a space", withLine(1, "BBBBB40")},
        BadInput{"tab in place of the space", withLine(1, "BBBBB\t40")},
        BadInput{"no-break space in place of the space", withLine(1, "BBBBB\xC2\xA0" "40")},
        BadInput{"empty name", withLine(0, " 50")},
        BadInput{"name of spaces only", withLine(2, "    30")},
        BadInput{"name of no-break spaces only", withLine(2, "\xC2\xA0\xC2\xA0\xC2\xA0 30")},
        BadInput{"name of Unicode spaces only", withLine(2, "\xE2\x80\xAF\xE3\x80\x80\xE2\x80\x83 30")},
        BadInput{"name of an accented space only", withLine(2, " \xCC\x81 30")},
        BadInput{"name of controls only", withLine(2, "\t\x7F\xC2\x85 30")},
        BadInput{"name of bidirectional controls only", withLine(0, "\xE2\x80\xAE\xE2\x81\xA9 50")},
        BadInput{"16 decomposed e acute, 16 characters", withLine(0, repeated("e\xCC\x81", 16) + " 50")},
        BadInput{"8 code points that NFC makes 16", withLine(0, repeated("\xCD\x84", 8) + " 50")},
        BadInput{"name of 16 characters", withLine(0, "ABCDEFGHIJKLMNOP 50")},
        BadInput{"name of 16 two-byte characters", withLine(0, repeated("\xC3\xA9", 16) + " 50")},
        BadInput{"name of 16 four-byte characters", withLine(0, kFifteenSmiles + "\xF0\x9F\x98\x80 50")},
        BadInput{"NUL in the score", withLine(2, "CCCCC 3\0"s "0")},
        BadInput{"NUL after the last line", withLine(4, "EEEEE 10\r\n\0"s)},
        BadInput{"overlong two-byte form", withLine(3, "DD\xC0\xAF" "DD 20")},
        BadInput{"overlong two-byte form with C1", withLine(3, "DD\xC1\xBF" "DD 20")},
        BadInput{"overlong three-byte form", withLine(3, "DD\xE0\x9F\xBF" "DD 20")},
        BadInput{"overlong four-byte form", withLine(3, "DD\xF0\x8F\xBF\xBF" "DD 20")},
        BadInput{"first surrogate", withLine(3, "DD\xED\xA0\x80" "DD 20")},
        BadInput{"last surrogate", withLine(3, "DD\xED\xBF\xBF" "DD 20")},
        BadInput{"code point above U+10FFFF", withLine(3, "DD\xF4\x90\x80\x80" "DD 20")},
        BadInput{"lead byte F5", withLine(3, "DD\xF5\x80\x80\x80" "DD 20")},
        BadInput{"byte FF", withLine(3, "DD\xFF" "DD 20")},
        BadInput{"lone continuation byte", withLine(3, "DD\x80" "DD 20")},
        BadInput{"sequence cut short before a letter", withLine(3, "DD\xE2\x82" "DD 20")},
        BadInput{"sequence cut short by the space", withLine(3, "DDDD\xF0\x9F\x98 20")},
        BadInput{"sequence cut short at the end of the input", "A 5\r\nB 4\r\nC 3\r\nD 2\r\nE 1\xE2\x82"},
        BadInput{"empty score", withLine(0, "AAAAA ")},
        BadInput{"space after the score", withLine(0, "AAAAA 50 ")},
        BadInput{"plus sign", withLine(0, "AAAAA +50")},
        BadInput{"minus sign", withLine(4, "EEEEE -10")},
        BadInput{"minus zero", withLine(4, "EEEEE -0")},
        BadInput{"letter in the score", withLine(0, "AAAAA 5O")},
        BadInput{"hexadecimal score", withLine(0, "AAAAA 0x32")},
        BadInput{"decimal point", withLine(0, "AAAAA 5.0")},
        BadInput{"exponent", withLine(0, "AAAAA 5e1")},
        BadInput{"Arabic-Indic digit", withLine(0, "AAAAA \xD9\xA5")},
        BadInput{"fullwidth digit", withLine(0, "AAAAA \xEF\xBC\x95")},
        BadInput{"score of 2 to the 31", withLine(0, "AAAAA 2147483648")},
        BadInput{"score far above 32 bits", withLine(0, "AAAAA 99999999999999999999")},
        BadInput{"one byte over the largest size", tableOfSize(kMaxStoredTableSize + 1)}),
    [](const auto& info) { return caseName(info.param.what); });

// ---- Writing --------------------------------------------------------------------------------------

TEST(BestScores, TheDefaultTableIsTheScoreResourceAndWritesItsExactBytes) {
  // The bytes are fetched separately from the table, so the comparison below sets what Write
  // produces against the resource itself.
  const std::span<const std::uint8_t> resource = platform::findResource(platform::kTextResource, "SCORE");
  const BestScores table = BestScores::Default();
  EXPECT_EQ(table.Entries(), (std::array<ScoreEntry, kBestScoreCount>{
                                 {{"AAAAA", 0}, {"BBBBB", 0}, {"CCCCC", 0}, {"DDDDD", 0}, {"EEEEE", 0}}}));
  const std::string written = table.Write();
  // Five lines of 7 bytes and four CR LF pairs between them: 35 + 8 = 43. A break after the last
  // line would make it 45.
  EXPECT_EQ(written.size(), 43u);
  EXPECT_EQ(written, std::string(resource.begin(), resource.end()));
}

// The input gathers what the reader tolerates: a byte-order mark, mixed line breaks, leading
// zeros, lines out of order and a final break. None of it may survive writing. B stays above D,
// both at 30, because equal scores keep their stored order.
TEST(BestScores, WriteGivesTheCanonicalFormWhateverWasRead) {
  const std::optional<BestScores> table =
      BestScores::Read("\xEF\xBB\xBF" "A 010\nB 30\r\nC 000\nD 30\nE 2147483647\n", unicode());
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Write(), "E 2147483647\r\nB 30\r\nD 30\r\nA 10\r\nC 0");
}

TEST(BestScores, TablesComeBackFromTheirStoredForm) {
  // The names are chosen to strain the split between name and score: inner spaces, double spaces,
  // digits at the end, and the longest names in both ASCII and four-byte characters. The three
  // zeros in the last table also check that ties keep their order.
  std::vector<BestScores> tables = {
      BestScores::Default(),
      tableOf({{{"Jean Dupont", 900}, {"x", 800}, {"y", 700}, {"a  b", 600}, {"1 2 3", 500}}}),
      tableOf({{{kFifteenSmiles, kHighest}, {"Zo\xC3\xA9", 1}, {"a\xC2\xA0" "b", 0}, {"\xED\x95\x9C", 0}, {"ABCDEFGHIJKLMNO", 0}}}),
  };
  // A table changed by Insert must survive storage too. "Pierre 7" ties with "Marie Curie" at 120
  // and goes second, moving "9 9" to third place above two of the default entries. Its line,
  // "Pierre 7 120", reads correctly only when split at the last space.
  BestScores inserted = BestScores::Default();
  inserted.Insert({"Marie Curie", 120});
  inserted.Insert({"9 9", 9});
  inserted.Insert({"Pierre 7", 120});
  tables.push_back(inserted);
  for (const BestScores& table : tables) {
    const std::string stored = table.Write();
    // An optional compared with a table is unequal when empty, so a refused text fails here
    // without being dereferenced.
    EXPECT_EQ(BestScores::Read(stored, unicode()), table) << stored;
  }
}

// ---- Cleaning a typed name ---------------------------------------------------------------------

struct NameCase {
  const char* what;
  std::string typed;
  // Used only when nothing is left of the typed name. The cases that should not need it pass "x",
  // which would show at once in the result if it were taken by mistake.
  std::string fallback;
  std::string name;
};
void PrintTo(const NameCase& name, std::ostream* out) { *out << name.what; }

class CleanedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(CleanedName, IsWhatTheTableStores) {
  // CleanName's result must satisfy the two other users of the name rule: IsValidName has to
  // accept it and the reader must return it unchanged. If the three drift apart, a name could be
  // taken from the player and then be refused or altered when the table is next read.
  const std::string name = CleanName(GetParam().typed, GetParam().fallback);
  EXPECT_EQ(name, GetParam().name);
  EXPECT_TRUE(IsValidName(name));
  // The reader takes it back as it is.
  const std::optional<BestScores> table = BestScores::Read(joined(std::vector<std::string>(5, name + " 1")), unicode());
  // The same line is repeated five times because the reader accepts exactly five; the equal names
  // and scores are no obstacle, and any entry would do for the comparison below.
  ASSERT_TRUE(table.has_value());
  EXPECT_EQ(table->Entries().front().Name, name);
}

// The order of the steps shows in the results. Controls go first, so the tabs in "A\tB\tC" do not
// count; the trim comes next, so five leading spaces use up none of the 15 characters; then the
// cut; then a second trim, as "ABCDEFGHIJKLMN OPQ" is cut just after its space and must end at N.
// Invalid bytes are dropped here, whereas the reader refuses a whole table for one of them.
INSTANTIATE_TEST_SUITE_P(
    Names, CleanedName,
    ::testing::Values(
        NameCase{"plain name kept", "Zo\xC3\xA9", "Joueur", "Zo\xC3\xA9"},
        NameCase{"spaces trimmed at both ends", "   Marie  ", "x", "Marie"},
        NameCase{"inner spaces kept", "Jean  Dupont", "x", "Jean  Dupont"},
        NameCase{"tabs removed", "\tJean\tDupont\t", "x", "JeanDupont"},
        NameCase{"line breaks inside removed", "Jean\r\nDu\npont\r", "x", "JeanDupont"},
        NameCase{"space behind a removed tab trimmed", "\t Jean \t", "x", "Jean"},
        NameCase{"Unicode spaces trimmed", "\xC2\xA0\xE2\x80\x83Jean\xE3\x80\x80\xE2\x80\xAF", "x", "Jean"},
        NameCase{"escape DEL and C1 controls removed", "\x1BMa\x7Fri\xC2\x85" "e\xC2\x9F", "x", "Marie"},
        NameCase{"byte-order mark removed", "\xEF\xBB\xBFMarie", "x", "Marie"},
        NameCase{"15 characters kept", "ABCDEFGHIJKLMNO", "x", "ABCDEFGHIJKLMNO"},
        NameCase{"16 characters cut to 15", "ABCDEFGHIJKLMNOP", "x", "ABCDEFGHIJKLMNO"},
        NameCase{"two-byte characters cut at 15", repeated("\xC3\xA9", 20), "x", repeated("\xC3\xA9", 15)},
        NameCase{"three-byte character at the cut", "ABCDEFGHIJKLMN\xE2\x82\xAC\xE2\x82\xAC", "x",
                 "ABCDEFGHIJKLMN\xE2\x82\xAC"},
        NameCase{"four-byte character at the cut", "ABCDEFGHIJKLMN\xF0\x9F\x98\x80" "Z", "x",
                 "ABCDEFGHIJKLMN\xF0\x9F\x98\x80"},
        NameCase{"space at the cut trimmed", "ABCDEFGHIJKLMN OPQ", "x", "ABCDEFGHIJKLMN"},
        NameCase{"spaces in front do not count", "     ABCDEFGHIJKLMNOP", "x", "ABCDEFGHIJKLMNO"},
        NameCase{"removed controls do not count", "A\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM\tN\tO\tP", "x",
                 "ABCDEFGHIJKLMNO"},
        NameCase{"invalid bytes dropped", "J\xFFo\xC0\xAF\xED\xA0\x80\xE2\x82" "e\x80", "x", "Joe"},
        NameCase{"sequence cut short at the end dropped", "Zo\xC3", "x", "Zo"},
        NameCase{"empty gives the fallback", "", "Marie", "Marie"},
        NameCase{"spaces only give the fallback", "   ", "Marie", "Marie"},
        NameCase{"controls only give the fallback", "\t\r\n\x1B\x7F", "Marie", "Marie"},
        NameCase{"invalid bytes only give the fallback", "\xFF\xFE\xC0", "Marie", "Marie"},
        NameCase{"fallback cleaned too", "", "\t Marie\n", "Marie"},
        NameCase{"fallback cut too", "", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO"},
        NameCase{"nothing left of either gives Joueur", "", "", "Joueur"},
        NameCase{"right-to-left override dropped", "\xE2\x80\xAE" "abc", "x", "abc"},
        NameCase{"every embedding, override and isolate dropped",
                 "a\xE2\x80\xAA" "b\xE2\x80\xAB" "c\xE2\x80\xAC" "d\xE2\x80\xAD" "e\xE2\x81\xA6" "f\xE2\x81\xA7" "g"
                 "\xE2\x81\xA8" "h\xE2\x81\xA9",
                 "x", "abcdefgh"},
        NameCase{"bidirectional controls do not count", repeated("A\xE2\x80\xAE", 16), "x", repeated("A", 15)},
        NameCase{"bidirectional controls only give the fallback", "\xE2\x80\xAE\xE2\x81\xA6", "Marie", "Marie"},
        NameCase{"directional marks kept", "\xE2\x80\x8F\xD7\xA9\xD7\xA8\xD7\x94!\xE2\x80\x8E\xD8\x9C", "x",
                 "\xE2\x80\x8F\xD7\xA9\xD7\xA8\xD7\x94!\xE2\x80\x8E\xD8\x9C"},
        NameCase{"blank typed and blank fallback give Joueur", "\t \r\n", " \xC2\xA0 ", "Joueur"}),
    [](const auto& info) { return caseName(info.param.what); });

// An offered name may be longer than the 15 characters that Insert accepts, so it cannot go into
// the table as it stands.
TEST(OfferedName, IsTheLoginNameCleanedButNotCutSinceTheNameWindowCutsItInWholeCharacters) {
  // The 20 letters come back whole, where CleanName would keep 15. There is no fallback argument:
  // a login that leaves nothing once cleaned gives "Joueur" directly.
  const std::pair<std::string, std::string> cases[] = {
      {"marie", "marie"},
      {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
      {" \t jean\xE2\x80\xAE dupont \xC2\xA0", "jean dupont"},
      {"\xFF" "anne\x7F", "anne"},
      {"", "Joueur"},
      {" \t\xE2\x81\xA6 ", "Joueur"},
  };
  for (const auto& [login, offered] : cases) EXPECT_EQ(OfferedName(login), offered) << login;
}

}  // namespace
}  // namespace game
