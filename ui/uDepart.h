// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TfrmDepart: the countdown before each game. A small frameless window, centred on the
// board's monitor, counts 3, 2, 1 a second apart and closes itself on the tick that reaches 0; it
// releases itself once closed.
#pragma once

#include <memory>

#include "platform/core/timer.h"
#include "platform/qt/windows/window_definition.h"

namespace Ui {
class frmDepart;
}

class QLabel;

class TfrmDepart final : public platform::TForm {
 public:
  // Throws EOutOfResources, with nothing shown, when no timer can be had.
  TfrmDepart();
  ~TfrmDepart() override;

 private:
  void FormCreate();
  void Timer1Timer();

  std::unique_ptr<Ui::frmDepart> ui_;
  QLabel* LaDecompte;
  platform::TTimer Timer1;
  int Counter = 0;
};
