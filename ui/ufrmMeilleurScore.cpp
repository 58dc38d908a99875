// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmMeilleurScore.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui_frmMeilleurScore.h"

TfrmMeilleurScore::TfrmMeilleurScore(const std::string& prefilled, QWidget& board)
    : platform::TForm(&board), ui_(std::make_unique<Ui::frmMeilleurScore>()), prefilled_(prefilled) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
  EdNom = ui_->EdNom;
  EdNom->setText(QString::fromStdString(prefilled_));
  EdNom->selectAll();
  EdNom->setFocus();
}

TfrmMeilleurScore::~TfrmMeilleurScore() = default;

std::string TfrmMeilleurScore::NameGiven() const {
  return result() == QDialog::Accepted ? EdNom->text().toStdString() : prefilled_;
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
