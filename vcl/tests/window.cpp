// SPDX-License-Identifier: MIT
#include "driver.h"

namespace driver {

// Builds the described test window, finds its four controls by name and shows it with the focus on
// the combo box; the destructor closes that box's list while the form still exists.
Window::Window()
    : box(nullptr),
      button(nullptr),
      edit(nullptr),
      second(nullptr),
      form_(MakeForm(kWindowDescription)) {
  box = vcl::FindControl<TComboBox>(*form_, "Box");
  button = vcl::FindControl<TButton>(*form_, "Button");
  edit = vcl::FindControl<TEdit>(*form_, "Edit");
  second = vcl::FindControl<TButton>(*form_, "Second");
  ShowWithFocus(*form_, *box);
}

Window::~Window() { CloseList(*box); }

bool Window::Shown() const { return driver::Shown(*form_); }

}  // namespace driver
