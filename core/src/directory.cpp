// SPDX-License-Identifier: MIT
#include "postal/directory.h"

#include <algorithm>

namespace postal {

// Both searches are linear scans by exact byte equality that stop at the first match. FindCounty's
// pointer aims at the element inside PostalDirectory()'s span, and an unmatched name gives null or
// nullopt.
const CountyRecord* FindCounty(std::string_view text) {
  const auto counties = PostalDirectory();
  const auto found = std::ranges::find(counties, text, &CountyRecord::name);
  return found == counties.end() ? nullptr : &*found;
}

std::span<const LookupEntry> CountyTowns(const CountyRecord& county) { return county.entries; }

std::optional<std::string_view> TownCode(const CountyRecord& county, std::string_view town) {
  const auto found = std::ranges::find(county.entries, town, &LookupEntry::name);
  if (found == county.entries.end()) return std::nullopt;
  return found->code;
}

}  // namespace postal
