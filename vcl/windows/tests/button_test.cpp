// SPDX-License-Identifier: MIT
// Which keys press a button: Enter and Space press the focused one; Enter and Escape elsewhere
// press none and close nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input.h"
#include "test_form.h"
#include "vcl/stdctrls.h"

namespace {

struct KeyPress {
  std::string name;
  WORD key;
  bool onButton;  // whether the focus is on the second button, else on the read-only edit
  std::vector<std::string> expected;
};

void PrintTo(const KeyPress& c, std::ostream* os) { *os << c.name; }

class ButtonKeysTest : public testing::TestWithParam<KeyPress> {};

TEST_P(ButtonKeysTest, PressOnlyTheFocusedButton) {
  TestForm form;
  auto* edit = form.Create<TEdit>();
  auto* first = form.Create<TButton>();
  auto* second = form.Create<TButton>();
  edit->SetBounds(5, 5, 100, 24);
  edit->SetReadOnly(true);
  first->SetBounds(110, 5, 60, 24);
  second->SetBounds(180, 5, 60, 24);
  std::vector<std::string> events;
  first->OnClick = [&events](TObject*) { events.push_back("first"); };
  second->OnClick = [&events](TObject*) { events.push_back("second"); };
  form.Show(GetParam().onButton ? static_cast<TControl&>(*second) : *edit);
  input::Press(GetParam().key);
  EXPECT_EQ(events, GetParam().expected);
  EXPECT_TRUE(IsWindowVisible(form.Handle()));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeysTest,
                         testing::Values(KeyPress{"EnterOnAButton", VK_RETURN, true, {"second"}},
                                         KeyPress{"SpaceOnAButton", VK_SPACE, true, {"second"}},
                                         KeyPress{"EscapeOnAButton", VK_ESCAPE, true, {}},
                                         KeyPress{"EnterInTheEdit", VK_RETURN, false, {}},
                                         KeyPress{"EscapeInTheEdit", VK_ESCAPE, false, {}}),
                         [](const testing::TestParamInfo<KeyPress>& info) {
                           return info.param.name;
                         });

}  // namespace
