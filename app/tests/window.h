// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "Unit1.h"

// The main window as the user sees it after each step.
struct WindowState {
  std::string code;
  std::string town;
  std::vector<std::string> towns;
  bool operator==(const WindowState&) const = default;
};

void PrintTo(const WindowState& state, std::ostream* os);

WindowState StateOf(const TForm1& form);

// The town list that choosing `county` puts into the town box.
std::vector<std::string> TownsOf(std::string_view county);

// Row of `text` in the box's list, or -1.
int RowOf(const TComboBox& box, std::string_view text);

// Leaves no text of the window selected, as a user does who moves the caret in the county box to
// the end of its text and then the focus to 結束: a selection is drawn in the theme's own colours.
void SelectNoText(TForm1& form);

// How far the text of the described control stands out from what is drawn behind it, as a
// contrast ratio measured on the window as shown: the colour that most of the control's inside
// has, against the colour of its pixels that stands out most from it. The inside leaves out a
// control's frame and a drop-down box's button, which are no text.
double ShownContrastOf(const TForm1& form, const TControlDescription& control);

// A shown and active main window, with the error box replaced by a record of its messages.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm1 form{Application};
  std::vector<std::string> errors;
};
