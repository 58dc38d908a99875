// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ufrmApropos.h"

#include "ui_frmAPropos.h"

TfrmAPropos::TfrmAPropos(QWidget* owner) : platform::TForm(owner), ui_(std::make_unique<Ui::frmAPropos>()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
}

TfrmAPropos::~TfrmAPropos() = default;
