// SPDX-License-Identifier: MIT
#pragma once

#include "input.h"
#include "vcl/forms.h"

// A form for the tests, shown in front with the keyboard focus, as a user would have it.
class TestForm : public TForm {
 public:
  TestForm() : TForm(nullptr) {
    Application->Initialize();
    ClientWidth = 300;
    ClientHeight = 100;
    Left = 100;
    Top = 100;
    Font = {"MS Sans Serif", -13};
  }

  void Show(const TControl& focus) {
    Loaded();
    ShowWindow(Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(Handle());
    SetFocus(focus.Handle());
    input::Settle();
  }
};
