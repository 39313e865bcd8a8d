// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace postal {

// One town of a county: its name and its three-digit code.
struct LookupEntry {
  std::string_view name;
  std::string_view code;
};

// One county or city with its towns, in the order the town box offers them.
struct CountyRecord {
  std::string_view name;
  std::span<const LookupEntry> entries;
};

// The 26 counties and cities in the county box's order.
std::span<const CountyRecord> PostalDirectory();

// The county whose name is exactly `text`, or null.
const CountyRecord* FindCounty(std::string_view text);

// The county's towns, in the order the town box offers them.
std::span<const LookupEntry> CountyTowns(const CountyRecord& county);

// The code of the county's town named exactly `town`, if it has one.
std::optional<std::string_view> TownCode(const CountyRecord& county, std::string_view town);

}  // namespace postal
