// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <variant>
#include <vector>

namespace postal {

// Effects of a county change, applied by the window in order. Their texts point into the
// directory or the fixed texts, which live as long as the program.
struct SetCodeText {
  std::string_view text;
  bool operator==(const SetCodeText&) const = default;
};
struct SetTownText {
  std::string_view text;
  bool operator==(const SetTownText&) const = default;
};
struct ClearTownList {
  bool operator==(const ClearTownList&) const = default;
};
struct AppendTown {
  std::string_view text;
  bool operator==(const AppendTown&) const = default;
};

using Effect = std::variant<SetCodeText, SetTownText, ClearTownList, AppendTown>;

// What the code box and the town box become when the county box shows `countyText`.
std::vector<Effect> SelectCounty(std::string_view countyText);

}  // namespace postal
