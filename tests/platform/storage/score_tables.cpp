// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score_tables.h"

#include <QList>

namespace storage_test {

// Builds and recognises the five-line tables that the storage tests save. The two recognisers,
// sequenceOf and countsOf, parse the bytes, rebuild the table from the numbers they found and
// compare it with the input, so a file mixed from two saves is refused even when each line reads
// well. withRecord asks only for a table that parses.
QByteArray tableText(const std::vector<Entry>& entries) {
  QByteArrayList lines;
  for (const Entry& entry : entries) lines.append(entry.name + ' ' + QByteArray::number(entry.score));
  return lines.join("\r\n");
}

std::optional<std::vector<Entry>> parseTable(const QByteArray& bytes) {
  // Splitting at the line feed gives exactly five parts for a table; a line break after the last
  // line would make a sixth, empty part and the table would be refused.
  const QByteArrayList lines = bytes.split('\n');
  if (lines.size() != 5) return std::nullopt;
  std::vector<Entry> entries;
  for (qsizetype index = 0; index < lines.size(); ++index) {
    QByteArray line = lines[index];
    const bool last = index == lines.size() - 1;
    if (!last && !line.endsWith('\r')) return std::nullopt;
    if (!last) line.chop(1);
    const QByteArrayList fields = line.split(' ');
    bool isNumber = false;
    // With one field or three, as two spaces in a row would give, isNumber stays false and the
    // next line refuses the table.
    const int score = fields.size() == 2 ? fields[1].toInt(&isNumber) : 0;
    if (!isNumber || fields[0].isEmpty() || score < 0) return std::nullopt;
    entries.push_back({fields[0], score});
  }
  return entries;
}

std::optional<QByteArray> withRecord(const std::optional<QByteArray>& current, const Entry& record) {
  auto entries = parseTable(current.value_or(kDefaultTable));
  if (!entries) return std::nullopt;
  // Relies on descending scores. A 5 put into 9 5 3 0 0 goes after the older 5, giving 9 5 5 3 0;
  // a 0 put into the default table lands last and is itself popped.
  auto place = entries->begin();
  while (place != entries->end() && place->score >= record.score) ++place;
  entries->insert(place, record);
  entries->pop_back();
  return tableText(*entries);
}

QByteArray sequenceTable(qint64 n) {
  const char first = n % 2 == 0 ? 'A' : 'V';
  std::vector<Entry> entries;
  for (int line = 0; line < 5; ++line) entries.push_back({QByteArray(5, char(first + line)), int(n)});
  return tableText(entries);
}

std::optional<qint64> sequenceOf(const QByteArray& bytes) {
  const auto entries = parseTable(bytes);
  if (!entries) return std::nullopt;
  const qint64 n = entries->front().score;
  // Only the first score was read; this comparison checks the names and the other four.
  if (sequenceTable(n) != bytes) return std::nullopt;
  return n;
}

QByteArray countsTable(const SaveCounts& counts) {
  auto entries = *parseTable(kDefaultTable);
  // Two of the default lines go, so that the two counts bring the table back to five.
  entries.pop_back();
  entries.pop_back();
  entries.insert(entries.begin(), {Entry{"SAVERA", int(counts[0])}, Entry{"SAVERB", int(counts[1])}});
  return tableText(entries);
}

std::optional<SaveCounts> countsOf(const QByteArray& bytes) {
  const auto entries = parseTable(bytes);
  if (!entries) return std::nullopt;
  const SaveCounts counts{(*entries)[0].score, (*entries)[1].score};
  if (countsTable(counts) != bytes) return std::nullopt;
  return counts;
}

}  // namespace storage_test
