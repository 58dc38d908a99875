// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/player_name.h"

#include <QStringView>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/best_scores.h"
#include "ui/name_unicode.h"

namespace ui {

namespace {

// The code points the table takes, as typed; what it drops goes, so that it neither counts nor
// shows.
QString withoutDropped(QStringView text) {
  std::u32string codePoints = codePointsOf(text);
  std::erase_if(codePoints, game::IsDroppedFromNames);
  return textOf(codePoints);
}

QString normalForm(QStringView text) { return textOf(game::NameText(codePointsOf(text), unicodeText())); }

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

}  // namespace

QString fittedName(const QString& typed) { return textOf(game::FittedName(codePointsOf(typed), unicodeText())); }

NameValidator::NameValidator(QObject* parent, std::function<bool(const QString&)> showsWhole)
    : QValidator(parent), showsWhole_(std::move(showsWhole)) {}

QValidator::State NameValidator::validate(QString& input, int& cursor) const {
  const auto fits = [this](const QString& text) {
    if (codePointCount(text) > qsizetype{game::kMaxNameLength}) return false;
    if (!showsWhole_) return true;
    const QString name = fittedName(text);
    return name.isEmpty() || showsWhole_(name);
  };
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
    const QString bringing = withoutDropped(QStringView(input).sliced(front, cursor - front));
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
