// SPDX-FileCopyrightText: 2026 The Jeu du Serpent developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TfrmAPropos: the about window of the "?" menu, an illustration and the developer's credit
// in a plain frame. All it shows and does is in its window definition: its only tab stop, Ok,
// has the focus from the start, so Enter or Space closes it with the OK result.
#pragma once

#include <memory>

#include "platform/qt/windows/window_definition.h"

namespace Ui {
class frmAPropos;
}

class TfrmAPropos final : public platform::TForm {
 public:
  // Throws EResNotFound or EInvalidGraphic, as loading a window's picture does.
  // Over `owner` (the board), which the desktop then keeps it with: a window manager minimising
  // the one minimises the other, rather than hide the window alone and leave the board waiting
  // for it. None for a window of its own.
  explicit TfrmAPropos(QWidget* owner = nullptr);
  ~TfrmAPropos() override;

 private:
  std::unique_ptr<Ui::frmAPropos> ui_;
};
