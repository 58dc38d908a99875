// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TfrmGameOver: the frameless "GAME OVER" window, at a fixed place counted from the corner of
// the board's monitor, that closes itself two seconds after it was made. Its caller releases it.
#pragma once

#include <memory>

#include "platform/core/timer.h"
#include "platform/qt/windows/window_definition.h"

namespace Ui {
class frmGameOver;
}

class TfrmGameOver final : public platform::TForm {
 public:
  // Throws EOutOfResources, with nothing shown, when no timer can be had.
  TfrmGameOver();
  ~TfrmGameOver() override;

 private:
  void Timer1Timer();

  std::unique_ptr<Ui::frmGameOver> ui_;
  platform::TTimer Timer1;
};
