#include "ui/ufrmAide.h"

#include "ui_frmAide.h"

TfrmAide::TfrmAide() : ui_(std::make_unique<Ui::frmAide>()) {
  ui_->setupUi(this);
  platform::applyWindowDefinition(*this);
}

TfrmAide::~TfrmAide() = default;
