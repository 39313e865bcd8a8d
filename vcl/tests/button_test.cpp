// SPDX-License-Identifier: MIT
// Which keys press a button, the same on every backend: Enter and Space press the focused one;
// Enter and Escape elsewhere press none and close nothing. A failure inside a handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver.h"

namespace {

using Events = std::vector<std::string>;

class ButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    window.button->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, static_cast<TObject*>(window.button));
      events.push_back("first");
    };
    window.second->OnClick = [this](TObject*) { events.push_back("second"); };
  }

  driver::Window window;
  Events events;
};

struct KeyPress {
  std::string name;
  driver::ButtonKey key;
  bool onButton;  // whether the focus is on the second button, else on the read-only text box
  Events expected;
};

void PrintTo(const KeyPress& c, std::ostream* os) { *os << c.name; }

class ButtonKeysTest : public ButtonTest, public testing::WithParamInterface<KeyPress> {};

TEST_P(ButtonKeysTest, PressOnlyTheFocusedButton) {
  if (GetParam().onButton)
    driver::Press(*window.second, GetParam().key);
  else
    driver::Press(*window.edit, GetParam().key);
  EXPECT_EQ(events, GetParam().expected);
  EXPECT_TRUE(window.Shown());
}

using enum driver::ButtonKey;

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeysTest,
                         testing::Values(KeyPress{"EnterOnAButton", Enter, true, {"second"}},
                                         KeyPress{"SpaceOnAButton", Space, true, {"second"}},
                                         KeyPress{"EscapeOnAButton", Escape, true, {}},
                                         KeyPress{"EnterInTheEdit", Enter, false, {}},
                                         KeyPress{"EscapeInTheEdit", Escape, false, {}}),
                         [](const testing::TestParamInfo<KeyPress>& info) {
                           return info.param.name;
                         });

TEST_F(ButtonTest, HeldEnterPressesOnce) {
  driver::HoldEnter(*window.button);
  EXPECT_EQ(events, Events{"first"});
}

TEST_F(ButtonTest, FailureInAHandlerIsShownAndTheNextEventRuns) {
  Events errors;
  Application->SetErrorBox([&errors](const std::string& caption, const std::string& message) {
    errors.push_back(caption + ": " + message);
  });
  window.button->OnClick = [](TObject*) { throw Exception("Unable to insert a line"); };
  driver::Click(*window.button);
  driver::Click(*window.second);
  Application->SetErrorBox(nullptr);
  EXPECT_EQ(errors, Events{Application->Title() + ": Unable to insert a line"});
  EXPECT_EQ(events, Events{"second"});
}

}  // namespace
