// SPDX-License-Identifier: MIT
#pragma once

#include <exception>

#include "vcl/forms.h"

// Starts the application with its main form and runs it until the form closes. Returns the exit
// code: 0 after a normal close, 1 when start-up failed (the failure is shown first).
template <class Form>
int Start(Form*& mainForm) {
  int exitCode = 0;
  try {
    Application->Initialize();
    Application->CreateForm(mainForm);
    Application->Run();
  } catch (const std::exception& failure) {
    Application->ShowException(failure);
    exitCode = 1;
  }
  Application->Shutdown();
  mainForm = nullptr;
  return exitCode;
}
