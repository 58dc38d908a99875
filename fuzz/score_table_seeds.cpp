// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The seed inputs of the best-score table fuzz target: the "SCORE" resource, tables in each form
// the reader takes, one table for each way of not being one, and typed names for the cleaning.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/seed_corpora.h"
#include "game/best_scores.h"
#include "platform/core/resources.h"
#include "ui/name_unicode.h"

namespace fuzz {

namespace {

using namespace std::string_literals;

// Copies by the view's length, so a zero byte inside a seed is kept and no terminator is added.
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Counts pieces, not bytes or characters: `repeated("e\xCC\x81", 15)` is 45 bytes and 30 code
// points, which NFC composes into 15. Zero times gives an empty text.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// A good table whose first line is the given one.
std::string firstLine(std::string_view line) { return std::string(line) + "\r\nB 40\r\nC 30\r\nD 20\r\nE 10"; }

// A good table, its best score padded with leading zeros to the given size.
std::string ofSize(std::size_t size) {
  // Four further lines of 5 bytes each, 20 in all. With "A " and the final "5", the fixed part
  // takes 23 bytes, so a size of 4096 gets 4073 zeros. The size must be at least 23, as the
  // unsigned subtraction below would wrap for less.
  const std::string rest = "\r\nB 4\r\nC 3\r\nD 2\r\nE 1";
  return "A " + std::string(size - rest.size() - 3, '0') + "5" + rest;
}

}  // namespace

// Builds the corpus by file name. The prefix of a name is the claim that scoreTableSeedsNotAsNamed
// tests, and assigning under a name already used replaces the earlier seed, so names within a list
// must differ.
Corpus scoreTableSeeds() {
  Corpus corpus;
  for (const platform::ResourceEntry& entry : platform::ownResources()) {
    if (entry.type == platform::kTextResource && entry.name == "SCORE") {
      corpus["resource-SCORE.txt"] = Bytes(entry.data.begin(), entry.data.end());
    }
  }
  // This has to come before the handwritten seeds are added: after them the corpus is no longer
  // empty and a missing resource would go unnoticed.
  if (corpus.empty()) throw std::runtime_error("the game has no SCORE resource");

  // Some literals are split in two, as in `"A\x7F" "A 50"`, because a hex escape runs on through
  // every hex digit after it and would swallow the A. The seed with a NUL needs its `s` suffix: as
  // a plain literal it would end at the zero byte.
  const std::pair<const char*, std::string> valid[] = {
      {"lf-between-lines", "A 50\nB 40\nC 30\nD 20\nE 10"},
      {"crlf-after-the-last-line", "A 50\r\nB 40\r\nC 30\r\nD 20\r\nE 10\r\n"},
      {"lf-after-the-last-line", "A 50\nB 40\r\nC 30\nD 20\r\nE 10\n"},
      {"byte-order-mark", "\xEF\xBB\xBF" + firstLine("A 50")},
      {"names-with-spaces", "Jean Dupont 90\r\n1 2 3 80\r\n  front 70\r\nback  60\r\na  b 50"},
      {"out-of-order", "A 10\r\nB 30\r\nC 10\r\nD 30\r\nE 2147483647"},
      {"non-ascii-names", "Zo\xC3\xA9 5\r\n\xE6\x97\xA5\xE6\x9C\xAC 4\r\n\xF0\x9F\x98\x80 3\r\nD\xC2\xA0" "D 2\r\nE 1"},
      {"utf-8-boundaries", "\x21\x7E 5\r\n\xC2\xA0\xDF\xBF 4\r\n\xE0\xA0\x80\xEF\xBF\xBF 3\r\n"
                           "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF 2\r\n\xED\x9F\xBF\xEE\x80\x80 1"},
      {"fifteen-four-byte-characters", firstLine(repeated("\xF0\x9F\x98\x80", 15) + " 50")},
      {"highest-score", firstLine("A 2147483647")},
      {"leading-zeros", firstLine("A 0000000000000000000050")},
      {"largest-size", ofSize(4096)},
      {"bidirectional-controls-of-an-earlier-version",
       "\xE2\x80\xAE" "abc 50\r\nB\xE2\x81\xA6" "B\xE2\x81\xA9 40\r\nC\xE2\x80\xAA 30\r\nD 20\r\nE 10"},
      {"fifteen-code-points-counting-a-bidirectional-control", firstLine("ABCDEFGHIJKLMN\xE2\x80\xAE 50")},
      {"directional-marks", firstLine("\xE2\x80\x8F\xD7\xA9!\xE2\x80\x8E\xD8\x9C 50")},
      // Counted after NFC, as the field counts: 16 code points as stored, 8 characters.
      {"eight-decomposed-e-acute", firstLine(repeated("e\xCC\x81", 8) + " 50")},
      {"fifteen-composed-e-acute-stored-decomposed", firstLine(repeated("e\xCC\x81", 15) + " 50")},
      {"leading-and-trailing-no-break-spaces", firstLine("\xC2\xA0\xE2\x80\xAF" "A\xE3\x80\x80 50")},
      // Dropped as the field drops them, and not counted.
      {"sixteen-code-points-with-a-bidirectional-control", firstLine("ABCDEFGHIJKLMNO\xE2\x81\xA6 50")},
      {"tab-in-the-name", firstLine("A\tA 50")},
      {"del-in-the-name", firstLine("A\x7F" "A 50")},
      {"c1-control-in-the-name", firstLine("A\xC2\x85" "A 50")},
      {"nul-in-the-name", firstLine("A\0A 50"s)},
      {"byte-order-mark-in-a-name", firstLine("A\xEF\xBB\xBF" "A 50")},
  };
  for (const auto& [name, text] : valid) corpus["valid-"s + name + ".txt"] = bytesOf(text);

  // Where a case concerns a name or a score, firstLine supplies four good lines around it, so that
  // only the first line can cause the refusal. Limits are paired with the list above: 2147483647
  // is read and 2147483648 refused, 4096 bytes are read and 4097 refused.
  const std::pair<const char*, std::string> refused[] = {
      {"empty", ""},
      {"four-lines", "A 50\r\nB 40\r\nC 30\r\nD 20"},
      {"six-lines", firstLine("A 50") + "\r\nF 0"},
      {"two-line-breaks-after-the-last-line", firstLine("A 50") + "\r\n\r\n"},
      {"cr-alone-between-lines", "A 50\rB 40\rC 30\rD 20\rE 10"},
      {"line-without-a-space", firstLine("A50")},
      {"empty-name", firstLine(" 50")},
      {"sixteen-characters", firstLine("ABCDEFGHIJKLMNOP 50")},
      {"sixteen-two-byte-characters", firstLine(repeated("\xC3\xA9", 16) + " 50")},
      {"spaces-only-name", firstLine("    50")},
      {"no-break-spaces-only-name", firstLine("\xC2\xA0\xC2\xA0 50")},
      {"accented-space-only-name", firstLine(" \xCC\x81 50")},
      {"nothing-but-bidirectional-controls", firstLine("\xE2\x80\xAE\xE2\x80\xAC 50")},
      {"nothing-but-controls", firstLine("\t\x7F 50")},
      {"sixteen-composed-e-acute-stored-decomposed", firstLine(repeated("e\xCC\x81", 16) + " 50")},
      // U+0344 has no composed form: NFC makes each one two code points.
      {"eight-code-points-that-nfc-makes-sixteen", firstLine(repeated("\xCD\x84", 8) + " 50")},
      {"overlong-form", firstLine("A\xC0\xAF 50")},
      {"overlong-three-byte-form", firstLine("A\xE0\x9F\xBF 50")},
      {"surrogate", firstLine("A\xED\xA0\x80 50")},
      {"above-u-10ffff", firstLine("A\xF4\x90\x80\x80 50")},
      {"sequence-cut-short", firstLine("A\xE2\x82 50")},
      {"empty-score", firstLine("A ")},
      {"signed-score", firstLine("A +50")},
      {"negative-score", firstLine("A -50")},
      {"letter-in-the-score", firstLine("A 5O")},
      {"score-of-2-to-the-31", firstLine("A 2147483648")},
      {"one-byte-over-the-largest-size", ofSize(4097)},
  };
  for (const auto& [name, text] : refused) corpus["refused-"s + name + ".txt"] = bytesOf(text);

  // Not tables: what a player might type as a name.
  corpus["typed-name-decomposed-accents-past-the-limit.txt"] = bytesOf("Ame\xCC\x81lie" + repeated("e\xCC\x81", 12));
  // The fuzz target cuts every input at half its size into a typed name and a fallback. These 16
  // bytes part after the first line break, so the halves clean to "Jean" and "Dupont".
  corpus["typed-name-tabs-and-line-breaks.txt"] = bytesOf("\t Jean\r\nDupont \n");
  corpus["typed-name-long-with-multi-byte-characters.txt"] = bytesOf("ABCDEFGHIJKLMN\xE2\x82\xAC\xE2\x82\xAC");
  // Eleven bytes, cut after the fifth: the first half loses its no-break space and the stray FF
  // and cleans to "Jo"; the second loses the overlong C0 AF and the ideographic space and cleans
  // to "e".
  corpus["typed-name-invalid-bytes-and-spaces.txt"] = bytesOf("\xC2\xA0J\xFFo\xC0\xAF" "e\xE3\x80\x80");
  // Of these 64 bytes the first 32 clean to "abc defxxxx" and the rest to eight x's, with every
  // bidirectional control dropped.
  corpus["typed-name-bidirectional-controls.txt"] =
      bytesOf("\xE2\x80\xAE" "abc\xE2\x80\xAC \xE2\x81\xA7" "def" + repeated("\xE2\x80\xAB" "x", 12));
  return corpus;
}

// Runs the game's own reader over each seed and returns the names whose claim fails; an empty
// result means all hold. Only acceptance is compared, not the reason for a refusal or the entries
// read.
std::vector<std::string> scoreTableSeedsNotAsNamed(const Corpus& corpus) {
  std::vector<std::string> misnamed;
  for (const auto& [name, bytes] : corpus) {
    const bool read =
        game::BestScores::Read(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                               ui::unicodeText())
            .has_value();
    // Names starting with "typed-name-" match neither test, so those seeds may be read or refused
    // without being reported.
    const bool namedRead = name.starts_with("valid-") || name.starts_with("resource-");
    if ((namedRead && !read) || (name.starts_with("refused-") && read)) misnamed.push_back(name);
  }
  return misnamed;
}

}  // namespace fuzz
