// SPDX-License-Identifier: MIT
#include "postal/directory.h"

#include "same_text.h"

namespace postal {

const CountyRecord* FindCounty(std::string_view text) {
  const SoughtText sought(text);
  for (const CountyRecord& county : PostalDirectory())
    if (SameText(county, sought)) return &county;
  return nullptr;
}

TownNames CountyTowns(const CountyRecord& county) { return TownNames(county.entries); }

std::optional<std::string_view> TownCode(const CountyRecord& county, std::string_view town) {
  const SoughtText sought(town);
  for (const LookupEntry& entry : county.entries)
    if (SameText(entry, sought)) return entry.code;
  return std::nullopt;
}

}  // namespace postal
