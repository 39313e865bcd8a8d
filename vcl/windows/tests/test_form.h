// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "input.h"
#include "vcl/forms.h"
#include "vcl/windows/handles.h"

// A form for the tests, its controls made as the program's are (the system's common controls
// ready first).
inline std::unique_ptr<TForm> MakeTestForm(const TFormDescription& description) {
  Application->Initialize();
  return std::make_unique<TForm>(nullptr, description);
}

// Shows the form in front with the keyboard focus in `focus`, as a user would have it.
inline void ShowWithFocus(TForm& form, const TControl& focus) {
  ShowWindow(vcl::windows::HandleOf(form), SW_SHOWNORMAL);
  SetForegroundWindow(vcl::windows::HandleOf(form));
  SetFocus(vcl::windows::HandleOf(focus));
  input::Settle();
}
