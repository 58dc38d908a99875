// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmGameOver.h"

#include "platform/desktop/window_system.h"
#include "ui_frmGameOver.h"

TfrmGameOver::TfrmGameOver() : ui_(std::make_unique<Ui::frmGameOver>()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
  // A moment of the board's, not a window of its own.
  platform::windowSystem().keepOutOfTaskBars(*this);
  Timer1.SetInterval(2000);
  Timer1.SetOnTimer([this] { Timer1Timer(); });
}

TfrmGameOver::~TfrmGameOver() = default;

void TfrmGameOver::Timer1Timer() { close(); }
