// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmAide.h"

#include "ui_frmAide.h"

TfrmAide::TfrmAide(QWidget* owner) : platform::TForm(owner), ui_(std::make_unique<Ui::frmAide>()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
}

TfrmAide::~TfrmAide() = default;
