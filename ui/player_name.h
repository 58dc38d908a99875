// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The name of a best score as the player types it: the names' one rule (game::NameOf, with Qt's
// Unicode data), counted in code points (kMaxNameLength at most) and kept or refused a whole
// character (a grapheme cluster) at a time, so that an emoji, a family of them joined into one,
// or a letter typed with its accent apart is never cut in half.
#pragma once

#include <QString>
#include <QValidator>
#include <functional>

namespace ui {

// The name given: game::FittedName (the dropped code points and unpaired surrogates out, NFC,
// characters of spaces trimmed at both ends, then as many whole characters as kMaxNameLength
// code points hold, trimmed again). The table's reader reads it back as it is, and
// game::CleanName leaves it as it is.
QString fittedName(const QString& typed);

// The name field's rule while the player types: the text becomes what fittedName would count
// (game::NameText: the dropped code points out, NFC) without its trimming, so the field shows what is stored;
// an edit that would take it past the limit (or give a name that would not show whole) keeps the
// whole characters of what it brings that fit (none when one key brings one character) and
// refuses the rest. The text set before the
// first edit counts as taken.
class NameValidator final : public QValidator {
 public:
  // `showsWhole`, when given, also judges every name the field would give: an edit whose name it
  // refuses is cut or refused as one past the limit is (the name window asks the score panel).
  explicit NameValidator(QObject* parent, std::function<bool(const QString&)> showsWhole = {});

  State validate(QString& input, int& cursor) const override;

 private:
  // The field's text after the last edit taken: an edit is told apart from it, so that only what
  // the edit brings is cut, never what the player had typed before. A QLineEdit asks its
  // validator with the new text only.
  mutable QString taken_;
  std::function<bool(const QString&)> showsWhole_;
};

}  // namespace ui
