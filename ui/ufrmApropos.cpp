#include "ui/ufrmApropos.h"

#include "ui_frmAPropos.h"

TfrmAPropos::TfrmAPropos() : ui_(std::make_unique<Ui::frmAPropos>()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
}

TfrmAPropos::~TfrmAPropos() = default;
