// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/player_name.h"

#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <vector>

#include "game/best_scores.h"

namespace ui {

namespace {

// The code points the table takes, as typed; what it refuses goes, so that it neither counts nor
// shows.
QString withoutRefused(QStringView text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype at = 0; at < text.size();) {
    const QChar unit = text[at];
    qsizetype length = 1;
    char32_t codePoint = unit.unicode();
    if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
      codePoint = QChar::surrogateToUcs4(unit, text[at + 1]);
      length = 2;
    } else if (unit.isSurrogate()) {
      codePoint = 0xFEFF;  // unpaired: not a character, refused with the byte-order mark
    }
    if (game::IsAllowedInName(codePoint)) kept.append(text.mid(at, length));
    at += length;
  }
  return kept;
}

// Dropped before NFC: a control between a letter and its accent would otherwise keep the two
// apart, and the name left after dropping it would not be NFC.
QString normalForm(QStringView text) { return withoutRefused(text).normalized(QString::NormalizationForm_C); }

// Of a text with no unpaired surrogate.
qsizetype codePointCount(QStringView text) {
  return std::count_if(text.begin(), text.end(), [](QChar unit) { return !unit.isLowSurrogate(); });
}

std::vector<QStringView> charactersOf(QStringView text) {
  std::vector<QStringView> characters;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
  for (qsizetype start = 0, end = finder.toNextBoundary(); end > start; start = end, end = finder.toNextBoundary()) {
    characters.push_back(text.sliced(start, end - start));
  }
  return characters;
}

// A space, or a character that begins or ends with one: a space with an accent on it is trimmed
// whole, where the table's trimming, by code points, would leave the accent cut from its base.
bool isBlank(QStringView character) {
  const QList<uint> codePoints = character.toUcs4();
  return game::IsNameSpace(codePoints.front()) || game::IsNameSpace(codePoints.back());
}

}  // namespace

QString fittedName(const QString& typed) {
  const QString whole = normalForm(typed);
  std::vector<QStringView> characters = charactersOf(whole);
  characters.erase(characters.begin(), std::find_if_not(characters.begin(), characters.end(), isBlank));
  qsizetype count = 0;
  const auto past = std::find_if(characters.begin(), characters.end(), [&count](QStringView character) {
    count += codePointCount(character);
    return count > qsizetype{game::kMaxNameLength};
  });
  characters.erase(past, characters.end());
  while (!characters.empty() && isBlank(characters.back())) characters.pop_back();
  QString name;
  for (const QStringView character : characters) name += character;
  return name;
}

NameValidator::NameValidator(QObject* parent) : QValidator(parent) {}

QValidator::State NameValidator::validate(QString& input, int& cursor) const {
  const auto fits = [](QStringView text) { return codePointCount(text) <= qsizetype{game::kMaxNameLength}; };
  cursor = std::clamp<int>(cursor, 0, static_cast<int>(input.size()));
  const QStringView after = QStringView(input).sliced(cursor);
  // The edit brought what stands between the text kept in front of it and the cursor; what
  // follows the cursor was there before it.
  qsizetype front = 0;
  const qsizetype frontMost = std::min<qsizetype>(cursor, taken_.size() - after.size());
  while (front < frontMost && input[front] == taken_[front]) ++front;
  const bool isAnEdit = frontMost >= 0 && QStringView(taken_).endsWith(after);

  QString text = normalForm(input);
  if (!fits(text)) {
    if (!isAnEdit) return Invalid;
    const QStringView before = QStringView(input).first(front);
    const QString bringing = withoutRefused(QStringView(input).sliced(front, cursor - front));
    const std::vector<QStringView> brought = charactersOf(bringing);
    // What the edit brings, less a character at a time from its end; the edit is refused, the
    // text it would replace kept, when not one of its characters fits. Every character is a code
    // point at least, so a long paste is tried from its first kMaxNameLength characters on.
    std::size_t kept = std::min(brought.size(), game::kMaxNameLength + 1);
    QString head;
    do {
      if (kept <= 1) return Invalid;
      --kept;
      head = before.toString();
      for (std::size_t i = 0; i < kept; ++i) head += brought[i];
      text = normalForm(QString(head).append(after));
    } while (!fits(text));
    cursor = static_cast<int>(std::min(normalForm(head).size(), text.size()));
  } else if (text != input) {
    cursor = static_cast<int>(std::min(normalForm(QStringView(input).first(cursor)).size(), text.size()));
  }
  input = text;
  taken_ = text;
  return Acceptable;
}

}  // namespace ui
