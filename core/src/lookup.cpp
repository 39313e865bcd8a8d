// SPDX-License-Identifier: MIT
#include "postal/lookup.h"

#include "postal/directory.h"
#include "postal/texts.h"

namespace postal {

// The county is resolved first because town names repeat between counties. An unknown county and
// an unknown town end in the same text.
std::string_view LookupPostalCode(std::string_view countyText, std::string_view townText) {
  const CountyRecord* county = FindCounty(countyText);
  if (county == nullptr) return texts::kInsufficientInput;
  return TownCode(*county, townText).value_or(texts::kInsufficientInput);
}

}  // namespace postal
