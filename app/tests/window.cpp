// SPDX-License-Identifier: MIT
#include "window.h"

#include <algorithm>
#include <ostream>

#include "driver.h"
#include "postal/directory.h"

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

void WindowTest::SetUp() {
  Application->SetErrorBox(
      [this](const std::string&, const std::string& message) { errors.push_back(message); });
  driver::Show(form);
}

void WindowTest::TearDown() { Application->SetErrorBox(nullptr); }
