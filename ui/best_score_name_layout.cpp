// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/best_score_name_layout.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QTextBoundaryFinder>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <utility>

#include "game/best_scores.h"
#include "platform/qt/windows/window_definition.h"

namespace ui {

namespace {

// Below this, a name would no longer read at 96 dpi.
constexpr int kSmallestPixelSize = 7;
// How much smaller than the panel's font a name may be on one line before it takes two: a pixel
// keeps the column's look, more would show a row of a visibly smaller face.
constexpr int kOneLineShrink = 1;
const char* const kDesignedGeometry = "designedGeometry";

bool isSpace(QChar unit) { return game::IsNameSpace(unit.unicode()); }

// The two lines of the name, broken between two characters, that fit `width` in the font; after a
// space where one breaks there (the space ends the first line, where it shows as nothing), else
// where the wider line is narrowest. None when no break fits.
std::optional<QString> twoLines(const QString& name, const QFontMetrics& metrics, int width) {
  struct Break {
    bool afterSpace;
    int widerLine;
    qsizetype at;
  };
  std::optional<Break> best;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
  for (qsizetype at = finder.toNextBoundary(); at > 0 && at < name.size(); at = finder.toNextBoundary()) {
    if (isSpace(name[at])) continue;  // a line never begins with a space
    QStringView first = QStringView(name).first(at);
    const bool afterSpace = isSpace(first.back());
    while (!first.isEmpty() && isSpace(first.back())) first.chop(1);
    if (first.isEmpty()) continue;
    const int widerLine =
        std::max(metrics.horizontalAdvance(first.toString()), metrics.horizontalAdvance(name.sliced(at)));
    if (widerLine > width) continue;
    const Break candidate{afterSpace, widerLine, at};
    if (!best || std::pair(!candidate.afterSpace, candidate.widerLine) < std::pair(!best->afterSpace, best->widerLine)) {
      best = candidate;
    }
  }
  if (!best) return std::nullopt;
  return name.first(best->at) + QChar('\n') + name.sliced(best->at);
}

QFont ofPixelSize(const QFont& font, int pixelSize) {
  QFont sized = font;
  sized.setPixelSize(pixelSize);
  return sized;
}

// The font and the text that show the name whole, or none when even the smallest size does not.
std::optional<std::pair<QFont, QString>> wholeLayout(const QFont& panelFont, const QString& name, int width,
                                                     int rowPitch) {
  const int designedSize = panelFont.pixelSize();
  for (int size = designedSize; size >= designedSize - kOneLineShrink && size >= kSmallestPixelSize; --size) {
    const QFont font = ofPixelSize(panelFont, size);
    if (QFontMetrics(font).horizontalAdvance(name) <= width) return std::pair(font, name);
  }
  for (int size = designedSize; size >= kSmallestPixelSize; --size) {
    const QFont font = ofPixelSize(panelFont, size);
    const QFontMetrics metrics(font);
    // A pixel clear above and below, so that two rows of two lines never touch.
    if (2 * metrics.lineSpacing() > rowPitch - 2) continue;
    if (std::optional<QString> lines = twoLines(name, metrics, width)) return std::pair(font, *lines);
  }
  return std::nullopt;
}

}  // namespace

std::optional<NameRoom> nameRoomOf(const QWidget& board) {
  // A name stops this far short of its score's column.
  constexpr int kNameGap = 4;
  const auto* name = board.findChild<const QLabel*>(QStringLiteral("LaNomHScore1"));
  const auto* score = board.findChild<const QLabel*>(QStringLiteral("LaHScore1"));
  const auto* nextScore = board.findChild<const QLabel*>(QStringLiteral("LaHScore2"));
  if (name == nullptr || score == nullptr || nextScore == nullptr || name->parentWidget() == nullptr) return std::nullopt;
  // The panel's font: the label's own may be one a wide name was given.
  return NameRoom{name->parentWidget()->font(), score->x() - name->x() - kNameGap, nextScore->y() - score->y()};
}

bool showsWhole(const QString& name, const NameRoom& room) {
  return room.font.pixelSize() > 0 && wholeLayout(room.font, name, room.width, room.rowPitch).has_value();
}

void showWholeName(QLabel& label, const QString& name, const NameRoom& room) {
  if (!label.property(kDesignedGeometry).isValid()) label.setProperty(kDesignedGeometry, label.geometry());
  const QRect designed = label.property(kDesignedGeometry).toRect();
  label.setFont(QFont());  // the panel's, inherited
  label.setGeometry(designed);
  // The panel's font is set in pixels (its fontHeight), so its pixel size is what it is drawn at.
  std::optional<std::pair<QFont, QString>> layout =
      room.font.pixelSize() > 0 ? wholeLayout(room.font, name, room.width, room.rowPitch) : std::nullopt;
  if (!layout) {
    const QFont smallest = ofPixelSize(room.font, kSmallestPixelSize);
    layout = std::pair(smallest, QFontMetrics(smallest).elidedText(name, Qt::ElideRight, room.width));
  }
  label.setFont(layout->first);
  label.setToolTip(layout->second == name || layout->second.contains(QChar('\n')) ? QString() : name);
  platform::setCaption(label, layout->second);
  // Centred on the designed line: a name of two lines reaches as far up as down.
  const int top = designed.y() + (designed.height() - label.height()) / 2;
  label.move(designed.x(), top);
}

}  // namespace ui
