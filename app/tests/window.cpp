// SPDX-License-Identifier: MIT
#include "window.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <vector>

#include "driver.h"
#include "form1_description.h"
#include "postal/directory.h"
#include "vcl/readable_color.h"

void PrintTo(const WindowState& state, std::ostream* os) {
  *os << "{code \"" << state.code << "\", town \"" << state.town << "\", " << state.towns.size()
      << " towns:";
  for (const std::string& town : state.towns) *os << ' ' << town;
  *os << '}';
}

WindowState StateOf(const TForm1& form) {
  // The town box's text as the platform shows it, which the user reads.
  return {form.Edit1->Text(), form.ComboBox2->Peer().Text(), driver::Items(*form.ComboBox2)};
}

std::vector<std::string> TownsOf(std::string_view county) {
  std::vector<std::string> towns;
  if (const postal::CountyRecord* record = postal::FindCounty(county))
    for (const postal::LookupEntry& town : postal::CountyTowns(*record))
      towns.emplace_back(town.name);
  return towns;
}

int RowOf(const TComboBox& box, std::string_view text) {
  const std::vector<std::string> items = driver::Items(box);
  const auto found = std::ranges::find(items, text);
  return found == items.end() ? -1 : int(found - items.begin());
}

namespace {

// The colour that most pixels of a part of the screenshot show: what is behind the text there.
TColor BackgroundOf(const driver::Screenshot& shot, int left, int top, int right, int bottom) {
  std::map<TColor, int> counts;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) ++counts[shot.At(x, y)];
  return std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })
      ->first;
}

// How far the text of the described control stands out from what is drawn behind it, as a
// contrast ratio: the colour that most of the control's inside has, against the colour of its
// pixels that stands out most from it. The inside leaves out a control's frame and a drop-down
// box's button, which are no text.
double ShownContrastOf(const TForm1& form, const TControlDescription& control) {
  const driver::Screenshot shot = driver::ScreenshotOf(form);
  const driver::ControlShown shown = driver::ShownOf(form, control.Name);
  const int frame = control.Class == TControlClass::TLabel ? 0 : 3;
  // The button that drops the list is about as wide as the box is high.
  const int button = control.Class == TControlClass::TComboBox ? shown.height : 0;
  // What the window shows of the control: a label as long as its caption may reach past it.
  const int left = std::max(shown.left + frame, 0);
  const int top = std::max(shown.top + frame, 0);
  const int right = std::min(shown.left + shown.width - frame - button, shot.width);
  const int bottom = std::min(shown.top + shown.height - frame, shot.height);
  if (left >= right || top >= bottom) return 0;
  const TColor background = BackgroundOf(shot, left, top, right, bottom);
  double most = 1;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      most = std::max(most, vcl::ContrastRatio(shot.At(x, y), background));
  return most;
}

}  // namespace

void ExpectEveryTextReadable(TForm1& form) {
  driver::Press(*form.ComboBox1, vcl::Key::End);
  driver::Focus(*form.Button2);
  for (const TControlDescription& row : kForm1Description.Controls) {
    SCOPED_TRACE(std::string(row.Name));
    EXPECT_GE(ShownContrastOf(form, row), vcl::kReadableContrast);
  }
}

void ExpectFirstCodeTextWhole(const TForm1& form) {
  const driver::Screenshot shot = driver::ScreenshotOf(form);
  const driver::ControlShown box = driver::ShownOf(form, "Edit1");
  ASSERT_EQ(box.text, "      郵遞區號");
  // The rows inside the box's frame.
  const int top = box.top + 3;
  const int bottom = box.top + box.height - 3;
  const TColor background = BackgroundOf(shot, box.textLeft, top, box.textRight, bottom);
  const auto ink = [&](int x, int y) { return shot.At(x, y) != background; };
  int left = box.textRight;
  int right = -1;
  int high = bottom;
  int low = -1;
  for (int y = top; y < bottom; ++y)
    for (int x = box.textLeft; x < box.textRight; ++x)
      if (ink(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
        high = std::min(high, y);
        low = std::max(low, y);
      }
  ASSERT_GE(right, 0) << "the box shows no text";
  EXPECT_LT(right, box.textRight - 1)
      << "the text runs to the edge of the part that draws it: it is cut (under Wine, install "
         "fonts-wqy-microhei, the stand-in for Windows' Chinese face)";
  const int width = right - left + 1;
  const int height = low - high + 1;
  EXPECT_GE(width, 3 * height) << "not four full-width characters: " << width << " by " << height;
  // Each character's cell, as the columns of ink it shows.
  const int cell = width / 4;
  std::vector<std::vector<bool>> cells(4);
  for (int each = 0; each < 4; ++each)
    for (int x = left + each * cell; x < left + (each + 1) * cell; ++x)
      for (int y = high; y <= low; ++y) cells[each].push_back(ink(x, y));
  for (int one = 0; one < 4; ++one)
    for (int other = one + 1; other < 4; ++other)
      EXPECT_NE(cells[one], cells[other])
          << "characters " << one << " and " << other << " look alike";
}

void WindowTest::SetUp() {
  Application->SetErrorBox(
      [this](const std::string&, const std::string& message) { errors.push_back(message); });
  driver::Show(form);
}

void WindowTest::TearDown() { Application->SetErrorBox(nullptr); }
