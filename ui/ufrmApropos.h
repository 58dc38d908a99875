// TfrmAPropos: a static window opened from the "?" menu.
#pragma once

#include <memory>

#include "platform/qt/form.h"

namespace Ui {
class frmAPropos;
}

class TfrmAPropos final : public platform::TForm {
 public:
  TfrmAPropos();
  ~TfrmAPropos() override;

 private:
  std::unique_ptr<Ui::frmAPropos> ui_;
};
