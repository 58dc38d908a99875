// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TfrmMeilleurScore: the small window that asks for the name of a score entering the table of
// best scores, centred over the board; it says the score and the place it takes. Its line edit comes pre-filled and selected, so typing
// replaces it; Enter or OK gives what was typed, while Esc and the close box keep the pre-filled
// name: a record is never lost because the window was closed. The field takes at most the
// table's kMaxNameLength code points after NFC, in whole characters (ui/player_name.h), and only
// a name that shows whole in the board's score panel (ui/best_score_name_layout.h).
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/qt/windows/window_definition.h"

namespace Ui {
class frmMeilleurScore;
}

class QLineEdit;

// What the window says of the record: its score and the place it takes, in French.
QString recordSentence(std::int32_t score, std::size_t place);

class TfrmMeilleurScore final : public platform::TForm {
 public:
  // The window belongs to `board`, and comes up centred over it. `place` is the record's
  // position in the table, 0 for the best.
  TfrmMeilleurScore(const std::string& prefilled, std::int32_t score, std::size_t place, QWidget& board);
  ~TfrmMeilleurScore() override;

  // Once the window has closed: the name typed if it was accepted, the pre-filled one otherwise.
  std::string NameGiven() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::frmMeilleurScore> ui_;
  QLineEdit* EdNom;
  std::string prefilled_;
};
