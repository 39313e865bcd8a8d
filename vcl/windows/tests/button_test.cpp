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

TEST(ButtonTest, HeldEnterPressesOnce) {
  TestForm form;
  auto* button = form.Create<TButton>();
  button->SetBounds(5, 5, 60, 24);
  int presses = 0;
  button->OnClick = [&presses](TObject*) { ++presses; };
  form.Show(*button);
  input::Hold(VK_RETURN);
  EXPECT_EQ(presses, 1);
}

// Read-only or not, a text box is filled with the window colour and writes in the window text
// colour, which a high-contrast theme sets.
TEST(EditTest, PaintsInTheWindowColours) {
  TestForm form;
  auto* edit = form.Create<TEdit>();
  edit->SetBounds(5, 5, 100, 24);
  form.Show(*edit);
  for (const bool readOnly : {true, false}) {
    edit->SetReadOnly(readOnly);
    const HDC context = GetDC(edit->Handle());
    const LRESULT brush = SendMessageW(form.Handle(), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                                       reinterpret_cast<WPARAM>(context),
                                       reinterpret_cast<LPARAM>(edit->Handle()));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_WINDOW)) << readOnly;
    EXPECT_EQ(GetBkColor(context), GetSysColor(COLOR_WINDOW)) << readOnly;
    EXPECT_EQ(GetTextColor(context), GetSysColor(COLOR_WINDOWTEXT)) << readOnly;
    ReleaseDC(edit->Handle(), context);
  }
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
