// SPDX-License-Identifier: MIT
// The read-only text box under real input, the same on every backend: the keys that open its menu.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "driver.h"

namespace {

struct MenuKey {
  std::string name;
  vcl::Key key;
  vcl::Modifiers held;
  bool opens;
};

void PrintTo(const MenuKey& c, std::ostream* os) { *os << c.name; }

class EditMenuKeyTest : public testing::TestWithParam<MenuKey> {
 protected:
  driver::Window window;
};

TEST_P(EditMenuKeyTest, OpensTheMenuOnShiftF10) {
  const MenuKey& c = GetParam();
  const bool opened =
      driver::OpensEditMenu([this, &c] { driver::Press(*window.edit, c.key, c.held); });
  EXPECT_EQ(opened, c.opens);
  EXPECT_TRUE(driver::HasFocus(*window.edit));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditMenuKeyTest,
    testing::Values(MenuKey{"ShiftF10", vcl::Key::F10, {.shift = true}, true},
                    MenuKey{"CtrlShiftF10", vcl::Key::F10, {.ctrl = true, .shift = true}, true},
                    MenuKey{"ShiftF4", vcl::Key::F4, {.shift = true}, false}),
    [](const testing::TestParamInfo<MenuKey>& info) { return info.param.name; });

}  // namespace
