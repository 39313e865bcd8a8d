// SPDX-License-Identifier: MIT
// Arbitrary bytes as a county text and a town text (split at the first newline), through the
// core's decisions, checking what must hold for every input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "postal/postal.h"

namespace {

using namespace postal;

// Holds the core's answers against plain loops over the same directory. The input is split into
// two texts; CheckLookup judges the code for the pair, and CheckSelection judges the effects of
// the county text alone. Each rule goes through Require, which aborts when it is broken, so that
// the fuzzer records the input as a crash.
void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// The size is tested first, so the three indexes are read only when they exist.
bool IsCode(std::string_view text) {
  return text.size() == 3 && text[0] >= '0' && text[0] <= '9' && text[1] >= '0' && text[1] <= '9' &&
         text[2] >= '0' && text[2] <= '9';
}

// The county by plain comparison, independent of the scan under test.
const CountyRecord* CountyNamed(std::string_view text) {
  for (const CountyRecord& county : PostalDirectory())
    if (county.name == text) return &county;
  return nullptr;
}

const LookupEntry* EntryNamed(const CountyRecord& county, std::string_view town) {
  for (const LookupEntry& entry : county.entries)
    if (entry.name == town) return &entry;
  return nullptr;
}

void CheckLookup(std::string_view countyText, std::string_view townText) {
  const CountyRecord* county = CountyNamed(countyText);
  // The pointers are compared, not the names: both searches must arrive at the same record, or
  // both at null.
  Require(FindCounty(countyText) == county, "FindCounty finds exactly the equal name");
  const std::string_view shown = LookupPostalCode(countyText, townText);
  Require(shown == LookupPostalCode(countyText, townText), "the lookup is deterministic");
  // Without a county there is no town list to search, so the entry stays null.
  const LookupEntry* entry = county == nullptr ? nullptr : EntryNamed(*county, townText);
  if (shown == texts::kInsufficientInput) {
    Require(entry == nullptr || townText == texts::kTownPrompt,
            "insufficient input only when the texts name no county and town of it");
    return;
  }
  Require(IsCode(shown), "the lookup shows a three-digit code or the insufficient-input text");
  // This has to come before the next check, which reads through the pointer.
  Require(entry != nullptr, "a code only for a county and one of its own towns");
  Require(entry->code == shown, "the code is that town's code");
}

void CheckSelection(std::string_view countyText) {
  const std::vector<Effect> effects = SelectCounty(countyText);
  Require(effects == SelectCounty(countyText), "the selection is deterministic");
  const CountyRecord* county = CountyNamed(countyText);
  if (county == nullptr) {
    Require(effects == std::vector<Effect>{SetCodeText{texts::kChoosingData}, ClearTownList{},
                                           SetTownText{texts::kNoCounty}},
            "a text naming no county empties the town box");
    return;
  }
  // The size is settled before any effect is indexed. A county with three towns must give six
  // effects: three fixed ones and three appends.
  Require(effects.size() == 3 + county->entries.size(), "one append per town");
  Require(effects[0] == Effect{SetCodeText{texts::kChoosingData}}, "the code box shows the status");
  const bool undivided = county->entries.size() == 1 && county->entries[0].name == county->name;
  // Comparing variants checks the kind of effect as well as its text.
  Require(effects[1] == Effect{SetTownText{undivided ? county->name : texts::kTownPrompt}},
          "the town box shows the prompt, or an undivided city's own name");
  Require(effects[2] == Effect{ClearTownList{}}, "the list is emptied before it is filled");
  for (std::size_t i = 0; i < county->entries.size(); ++i)
    Require(effects[3 + i] == Effect{AppendTown{county->entries[i].name}}, "towns in order");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  // Without a newline the length is npos, and substr then takes the whole input as the county
  // text.
  const std::string_view countyText = input.substr(0, newline);
  // The npos case needs its own branch: npos + 1 wraps to 0 and would hand the whole input over as
  // the town text too. Later newlines stay in the town text, so "a\nb\nc" splits into "a" and
  // "b\nc".
  const std::string_view townText =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  CheckLookup(countyText, townText);
  CheckSelection(countyText);
  return 0;
}
