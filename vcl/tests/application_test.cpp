// SPDX-License-Identifier: MIT
// The application object, the same on every backend: a form that cannot be made.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "vcl/forms.h"

namespace {

class BrokenForm : public TForm {
 public:
  explicit BrokenForm(TComponent* Owner) : TForm(Owner) { throw Exception("no window"); }
};

TEST(ApplicationTest, FailedCreateFormLeavesTheReferenceNullAndPassesTheFailureOn) {
  Application->Initialize();
  // Still pointing at an earlier form, as a reference may; it is never dereferenced.
  BrokenForm* form = std::bit_cast<BrokenForm*>(std::uintptr_t{0x1000});
  EXPECT_THROW(Application->CreateForm(form), Exception);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
