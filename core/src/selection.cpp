// SPDX-License-Identifier: MIT
#include "postal/selection.h"

#include "postal/directory.h"
#include "postal/texts.h"

namespace postal {
namespace {

// A city that is not divided into towns offers its own name as its one town and shows it at
// once; every other county asks the user to choose.
std::string_view TownBoxText(const CountyRecord& county) {
  const bool undivided = county.entries.size() == 1 && county.entries[0].name == county.name;
  return undivided ? county.name : texts::kTownPrompt;
}

}  // namespace

std::vector<Effect> SelectCounty(std::string_view countyText) {
  std::vector<Effect> effects;
  const CountyRecord* county = FindCounty(countyText);
  // The two orders are those the window has always applied. Only the second can be seen: when the
  // list refuses a town, the box already shows its new text and keeps the towns appended so far.
  if (county == nullptr) {
    effects.reserve(3);
    effects.emplace_back(SetCodeText{texts::kChoosingData});
    effects.emplace_back(ClearTownList{});
    effects.emplace_back(SetTownText{texts::kNoCounty});
    return effects;
  }
  const std::span<const LookupEntry> towns = CountyTowns(*county);
  effects.reserve(3 + towns.size());
  effects.emplace_back(SetCodeText{texts::kChoosingData});
  effects.emplace_back(SetTownText{TownBoxText(*county)});
  effects.emplace_back(ClearTownList{});
  for (const LookupEntry& town : towns) effects.emplace_back(AppendTown{town.name});
  return effects;
}

}  // namespace postal
