// SPDX-License-Identifier: MIT
// What a program may call on the layer's classes, compiled by the tests: as it is, which must
// build, and with each of the reports that only a peer makes, none of which may.
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

void Program(TForm& form, TComboBox& box, TButton& button) {
  box.Items.Add(box.Text());
  box.SetText(form.FindComponent("Edit1") != nullptr ? "1" : "0");
  button.Click();
#if QUELVAR_REPORT == 1
  box.ItemClicked(0);
#elif QUELVAR_REPORT == 2
  box.KeyDown(vcl::Key::Down, {});
#elif QUELVAR_REPORT == 3
  box.Edited("x");
#elif QUELVAR_REPORT == 4
  box.ListClosed();
#elif QUELVAR_REPORT == 5
  button.EnterPressed(false);
#elif QUELVAR_REPORT == 6
  form.LayoutAt(96);
#endif
}
