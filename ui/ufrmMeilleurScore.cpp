// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmMeilleurScore.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <utility>

#include "ui/best_score_name_layout.h"
#include "ui/player_name.h"
#include "ui_frmMeilleurScore.h"

namespace {

// French typography: a no-break space U+00A0 before a colon and inside guillemets, a narrow one
// U+202F before ! ? and ;, and groups of three digits apart by a narrow one too.
const QString kNoBreakSpace = QStringLiteral("\u00A0");
const QString kNarrowNoBreakSpace = QStringLiteral("\u202F");

QString inGroupsOfThree(std::int32_t number) {
  QString digits = QString::number(number);
  for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
    digits.insert(at, kNarrowNoBreakSpace);
  }
  return digits;
}

// 1ʳᵉ, 2ᵉ, 3ᵉ...: the letters of the abbreviation raised, as French writes them.
QString ordinal(std::size_t position) {
  return QString::number(position) + (position == 1 ? QStringLiteral("\u02B3\u1D49") : QStringLiteral("\u1D49"));
}

}  // namespace

QString recordSentence(std::int32_t score, std::size_t place) {
  // The score, "points" and the place each held to their number, so that a line never breaks
  // between them.
  return QStringLiteral("Bravo") + kNarrowNoBreakSpace + QStringLiteral("! Votre score de ") + inGroupsOfThree(score) +
         kNoBreakSpace + QStringLiteral("points prend la ") + ordinal(place + 1) + kNoBreakSpace +
         QStringLiteral("place des meilleurs scores.");
}

TfrmMeilleurScore::TfrmMeilleurScore(const std::string& prefilled, std::int32_t score, std::size_t place,
                                     QWidget& board)
    : platform::TForm(&board),
      ui_(std::make_unique<Ui::frmMeilleurScore>()),
      prefilled_(ui::fittedName(QString::fromStdString(prefilled)).toStdString()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
  platform::setCaption(*ui_->Label1, recordSentence(score, place));
  EdNom = ui_->EdNom;
  // The field counts the name as the player does, in whole characters; a length limit of
  // QLineEdit's own would count UTF-16 units and cut an emoji in half.
  // It takes, too, only a name that shows whole in the board's score panel.
  std::function<bool(const QString&)> showsWhole;
  if (const std::optional<ui::NameRoom> room = ui::nameRoomOf(board)) {
    showsWhole = [room = *room](const QString& name) { return ui::showsWhole(name, room); };
  }
  EdNom->setValidator(new ui::NameValidator(EdNom, std::move(showsWhole)));
  EdNom->setText(QString::fromStdString(prefilled_));
  EdNom->selectAll();
  EdNom->setFocus();
}

TfrmMeilleurScore::~TfrmMeilleurScore() = default;

std::string TfrmMeilleurScore::NameGiven() const {
  if (result() != QDialog::Accepted) return prefilled_;
  // A field left blank gives the name offered, fitted to the rule as the typed one would be.
  const std::string typed = ui::fittedName(EdNom->text()).toStdString();
  return typed.empty() ? prefilled_ : typed;
}

void TfrmMeilleurScore::keyPressEvent(QKeyEvent* event) {
  // Esc closes this window, as its close box does: the record keeps the pre-filled name.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    reject();
    return;
  }
  platform::TForm::keyPressEvent(event);
}
