// SPDX-License-Identifier: MIT
#include "window.h"

#include <ostream>

#include "postal/directory.h"

void PrintTo(const WindowState& state, std::ostream* os) {
  *os << "{code \"" << state.code << "\", town \"" << state.town << "\", " << state.towns.size()
      << " towns:";
  for (const std::string& town : state.towns) *os << ' ' << town;
  *os << '}';
}

WindowState StateOf(const TForm1& form) {
  WindowState state{form.Edit1->Text(), form.ComboBox2->Text(), {}};
  for (int row = 0; row < form.ComboBox2->count(); ++row)
    state.towns.push_back(form.ComboBox2->itemText(row).toStdString());
  return state;
}

std::vector<std::string> TownsOf(std::string_view county) {
  std::vector<std::string> towns;
  if (const postal::CountyRecord* record = postal::FindCounty(county))
    for (const postal::LookupEntry& town : postal::CountyTowns(*record))
      towns.emplace_back(town.name);
  return towns;
}

int RowOf(const TComboBox* box, std::string_view text) {
  return box->findText(QString::fromUtf8(text), Qt::MatchExactly);
}

void WindowTest::SetUp() {
  Application->SetErrorBox(
      [this](const std::string&, const std::string& message) { errors.push_back(message); });
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

void WindowTest::TearDown() { Application->SetErrorBox(nullptr); }
