// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmMeilleurScore.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/player_name.h"
#include "ui_frmMeilleurScore.h"

TfrmMeilleurScore::TfrmMeilleurScore(const std::string& prefilled, QWidget& board)
    : platform::TForm(&board),
      ui_(std::make_unique<Ui::frmMeilleurScore>()),
      prefilled_(ui::fittedName(QString::fromStdString(prefilled)).toStdString()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
  EdNom = ui_->EdNom;
  // The field counts the name as the player does, in whole characters; a length limit of
  // QLineEdit's own would count UTF-16 units and cut an emoji in half.
  EdNom->setValidator(new ui::NameValidator(EdNom));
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
