// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>
#include <vector>

// What a paste into a combo box's edit field leaves there: one table of cases that the tests of
// every backend of the form layer run with the clipboard and real key presses. Each paste that
// changes the text is one edit, with one change; one that leaves it as it was raises nothing. The
// box holds exactly the text it shows.
namespace combobox_paste {

struct Case {
  std::string name;
  std::string typed;  // typed first, the caret then moved left `left` times
  int left;
  std::string pasted;
  std::string expected;
  bool changes = true;
};

inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

inline std::vector<Case> Cases() {
  std::string long_text;
  for (int i = 0; i < 100000; ++i) long_text += "臺";
  return {
      {"PlainText", "", 0, "臺北市", "臺北市"},
      // A copied line or spreadsheet cell ends with a line break, which a one-line field drops
      // with what follows it.
      {"LineEndingInCrLf", "", 0, "臺北市\r\n", "臺北市"},
      {"LineEndingInLf", "", 0, "臺北市\n", "臺北市"},
      {"SeveralLinesKeepTheFirst", "", 0, "臺北市\r\n中正區\r\n", "臺北市"},
      {"LinesPastedInTheMiddle", "臺市", 1, "北\n基隆", "臺北市"},
      // An empty first line inserts nothing: the town chosen, and the code shown, stay.
      {"EmptyFirstLineInLf", "臺北市", 0, "\n中正區", "臺北市", false},
      {"EmptyFirstLineInCrLf", "臺北市", 1, "\r\n中正區\r\n", "臺北市", false},
      // The box sets no limit of its own on its text.
      {"HundredThousandCharacters", "", 0, long_text, long_text},
  };
}

}  // namespace combobox_paste
