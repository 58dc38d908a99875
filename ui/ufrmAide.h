// TfrmAide: a static window opened from the "?" menu.
#pragma once

#include <memory>

#include "platform/qt/form.h"

namespace Ui {
class frmAide;
}

class TfrmAide final : public platform::TForm {
 public:
  TfrmAide();
  ~TfrmAide() override;

 private:
  std::unique_ptr<Ui::frmAide> ui_;
};
