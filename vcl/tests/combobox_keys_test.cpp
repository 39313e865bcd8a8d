// SPDX-License-Identifier: MIT
// What each key does in a combo box, as the key rule answers it, with the list dropped or not.
#include <gtest/gtest.h>

#include <ostream>

#include "vcl/combobox_keys.h"

namespace {

using enum vcl::Key;
using enum vcl::KeyAction;

struct KeyCase {
  vcl::Key key;
  vcl::Modifiers held;
  bool dropped;
  vcl::KeyAction expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << "key " << int(c.key) << (c.held.alt ? " +alt" : "") << (c.held.ctrl ? " +ctrl" : "")
      << (c.held.shift ? " +shift" : "") << (c.dropped ? " dropped" : " closed");
}

class KeyRuleTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyRuleTest, AnswersWhatTheKeyDoes) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(vcl::ComboBoxKeyAction(c.key, c.held, c.dropped), c.expected);
}

constexpr vcl::Modifiers none;
constexpr vcl::Modifiers alt{.alt = true};
constexpr vcl::Modifiers ctrl{.ctrl = true};
constexpr vcl::Modifiers shift{.shift = true};

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyRuleTest,
    testing::Values(
        // The arrows and the page keys move the selection, dropped or not, Ctrl and Shift held
        // or not; with Alt, Up and Down drop or close the list and the page keys do nothing.
        KeyCase{Up, none, false, Move}, KeyCase{Down, none, true, Move},
        KeyCase{Down, ctrl, false, Move}, KeyCase{Up, shift, true, Move},
        KeyCase{PageUp, none, false, Move}, KeyCase{PageDown, ctrl, true, Move},
        KeyCase{Up, alt, false, ToggleList}, KeyCase{Down, alt, true, ToggleList},
        KeyCase{PageUp, alt, true, Ignore}, KeyCase{PageDown, alt, false, Ignore},
        // F4 alone drops or closes the list; with Ctrl or Shift it does nothing; Alt+F4 leaves.
        KeyCase{F4, none, false, ToggleList}, KeyCase{F4, none, true, ToggleList},
        KeyCase{F4, ctrl, true, Ignore}, KeyCase{F4, shift, false, Ignore},
        KeyCase{F4, alt, true, Leave}, KeyCase{F4, alt, false, Leave},
        // Enter and Escape close a dropped list, and otherwise press no button and close nothing.
        KeyCase{Enter, none, true, CloseList}, KeyCase{Escape, none, true, CloseList},
        KeyCase{Enter, none, false, Ignore}, KeyCase{Escape, none, false, Ignore},
        KeyCase{Tab, none, true, Leave}, KeyCase{Tab, shift, false, Leave},
        // Shift+F10 opens the edit field's menu, Ctrl held or not, closing a dropped list; F10
        // without Shift, or with Alt, is the edit field's.
        KeyCase{F10, shift, false, OpenMenu}, KeyCase{F10, shift, true, OpenMenu},
        KeyCase{F10, {.ctrl = true, .shift = true}, false, OpenMenu},
        KeyCase{F10, none, false, Edit}, KeyCase{F10, {.alt = true, .shift = true}, true, Edit},
        // Home, End and every other key belong to the edit field.
        KeyCase{Home, none, true, Edit}, KeyCase{End, shift, false, Edit},
        KeyCase{Other, ctrl, true, Edit}, KeyCase{Other, none, false, Edit}));

}  // namespace
