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

// Expects every text of the window to stand out from what is drawn behind it at a readable
// contrast, measured on the window as shown in whatever theme the test runs. No text is selected
// first, as a user leaves it who moves the caret in the county box to the end of its text and then
// the focus to 結束: a selection is drawn in the theme's own colours.
void ExpectEveryTextReadable(TForm1& form);

// Expects the code box's first text, six blanks and 郵遞區號, to lie whole in the part of the
// box that draws it, in four full-width Chinese glyphs, measured on what the window shows. A text
// too wide is cut at that part's last column, so its ink reaches that column; a face without
// Chinese draws four boxes alike, or narrower signs.
void ExpectFirstCodeTextWhole(const TForm1& form);

// A shown and active main window, with the error box replaced by a record of its messages.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TForm1 form{Application};
  std::vector<std::string> errors;
};
