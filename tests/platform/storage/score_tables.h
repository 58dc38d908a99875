// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The documents of the storage tests: tables of five "NAME SCORE" lines, UTF-8, CR LF between
// lines and none after the last, as the best scores are stored.
#pragma once

#include <QByteArray>
#include <array>
#include <optional>
#include <vector>

namespace storage_test {

struct Entry {
  QByteArray name;
  int score = 0;
};

inline const QByteArray kDefaultTable = "AAAAA 0\r\nBBBBB 0\r\nCCCCC 0\r\nDDDDD 0\r\nEEEEE 0";

QByteArray tableText(const std::vector<Entry>& entries);
// The five entries, or none when the bytes are not such a table.
std::optional<std::vector<Entry>> parseTable(const QByteArray& bytes);

// The merge of a record into the current table (the default one when there is none): it goes
// below the entries that score as much or more, and the lowest falls off. None when the
// current bytes are no table.
std::optional<QByteArray> withRecord(const std::optional<QByteArray>& current, const Entry& record);

// The n-th table of an endless run of saves: every score is n, the names AAAAA to EEEEE when n
// is even and VVVVV to ZZZZZ when it is odd, so that two tables in a row differ in every line.
QByteArray sequenceTable(qint64 n);
// n when the bytes are exactly sequenceTable(n).
std::optional<qint64> sequenceOf(const QByteArray& bytes);

// The table of two savers that count their own saves: "SAVERA n" and "SAVERB m" first, the
// default table's first three lines below. A save that merged with a table older than the
// current one would lose a count of the other saver's.
using SaveCounts = std::array<qint64, 2>;
QByteArray countsTable(const SaveCounts& counts);
std::optional<SaveCounts> countsOf(const QByteArray& bytes);

}  // namespace storage_test
