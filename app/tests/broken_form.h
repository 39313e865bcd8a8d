// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/forms.h"

// A window whose description cannot be made, with the class library's failure or any other: the
// failed start that the start-up tests of both platforms run.
template <class Failure>
class BrokenForm : public TForm {
 public:
  explicit BrokenForm(TComponent* Owner) : TForm(Owner) { throw Failure(); }
};

struct NoDescription : Exception {
  NoDescription() : Exception("Unable to create the window") {}
};
