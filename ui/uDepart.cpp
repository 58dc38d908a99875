// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/uDepart.h"

#include "platform/desktop/window_system.h"
#include "ui_frmDepart.h"

TfrmDepart::TfrmDepart() : ui_(std::make_unique<Ui::frmDepart>()) {
  ui_->setupUi(this);
  LaDecompte = ui_->LaDecompte;
  platform::applyWindowDefinition(*this);
  // A moment of the board's, not a window of its own.
  platform::windowSystem().keepOutOfTaskBars(*this);
  setAttribute(Qt::WA_DeleteOnClose);
  FormCreate();
  Timer1.SetOnTimer([this] { Timer1Timer(); });  // counting from now on
}

TfrmDepart::~TfrmDepart() = default;

void TfrmDepart::FormCreate() {
  Counter = 3;
  platform::setCaption(*LaDecompte, QString::number(Counter));
}

void TfrmDepart::Timer1Timer() {
  --Counter;
  platform::setCaption(*LaDecompte, QString::number(Counter));
  if (Counter == 0) close();
}
