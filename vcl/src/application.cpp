// SPDX-License-Identifier: MIT
#include "vcl/application.h"

#include "vcl/forms.h"

// Owns the adopted forms until Shutdown, the first of them being the main form, and shows failures
// in a replaceable error box.
TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Shutdown() {
  // This pointer does not own its form, so it is cleared before the forms are destroyed.
  mainForm_ = nullptr;
  forms_.clear();
  ShutdownPlatform();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (mainForm_ == nullptr) mainForm_ = form.get();
  forms_.push_back(std::move(form));
}

void TApplication::ShowException(const std::exception& failure) {
  if (errorBox_)
    errorBox_(Title(), failure.what());
  else
    ShowErrorBox(Title(), failure.what());
}
