// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/name_unicode.h"

#include <QTextBoundaryFinder>
#include <vector>

namespace ui {

namespace {

// Answers the game's questions about Unicode text through Qt, converting between the game's code
// points and Qt's UTF-16 on the way. codePointsOf and textOf do that conversion for both methods,
// and unicodeText hands out the one shared instance.
class QtUnicodeText final : public game::UnicodeText {
 public:
  std::u32string Composed(std::u32string_view text) const override {
    return codePointsOf(textOf(text).normalized(QString::NormalizationForm_C));
  }

  std::vector<std::size_t> CharacterEnds(std::u32string_view text) const override {
    const QString units = textOf(text);
    // Ends are counted in code points from the start of the text: a letter followed by an emoji
    // above U+FFFF has boundaries at units 1 and 3, which become 1 and 2. An empty text gives no
    // ends.
    std::vector<std::size_t> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, units);
    // The finder answers in UTF-16 units; a code point takes two of them above U+FFFF.
    std::size_t codePoints = 0;
    qsizetype unit = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
      for (; unit < end; ++unit) {
        // Counting only the first half of a surrogate pair makes the pair one code point.
        if (!units[unit].isLowSurrogate()) ++codePoints;
      }
      ends.push_back(codePoints);
    }
    return ends;
  }
};

}  // namespace

const game::UnicodeText& unicodeText() {
  static const QtUnicodeText unicode;
  return unicode;
}

std::u32string codePointsOf(QStringView text) {
  std::u32string codePoints;
  codePoints.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype at = 0; at < text.size(); ++at) {
    const QChar unit = text[at];
    if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
      codePoints.push_back(QChar::surrogateToUcs4(unit, text[at + 1]));
      // Skips the low surrogate just joined to its high one.
      ++at;
    } else if (!unit.isSurrogate()) {
      codePoints.push_back(unit.unicode());
    }
  }
  return codePoints;
}

QString textOf(std::u32string_view codePoints) {
  return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

}  // namespace ui
