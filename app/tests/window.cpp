// SPDX-License-Identifier: MIT
#include "window.h"

#include <algorithm>
#include <map>
#include <ostream>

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
  std::map<TColor, int> counts;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) ++counts[shot.At(x, y)];
  if (counts.empty()) return 0;
  const TColor background =
      std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
  double most = 1;
  for (const auto& [color, count] : counts)
    most = std::max(most, vcl::ContrastRatio(color, background));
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

void WindowTest::SetUp() {
  Application->SetErrorBox(
      [this](const std::string&, const std::string& message) { errors.push_back(message); });
  driver::Show(form);
}

void WindowTest::TearDown() { Application->SetErrorBox(nullptr); }
