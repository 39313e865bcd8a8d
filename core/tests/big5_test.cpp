// SPDX-License-Identifier: MIT
// Every name and fixed text has exactly one Big5 form (code page 950), so comparing the UTF-8
// texts gives the same answers as comparing their Big5 bytes.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "code_page_950.h"
#include "postal/postal.h"

namespace postal {
namespace {

std::vector<std::string_view> AllTexts() {
  std::vector<std::string_view> all = {
      texts::kCountyPrompt, texts::kTownPrompt, texts::kCodeLabel,        texts::kChoosingData,
      texts::kChoosingTown, texts::kNoCounty,   texts::kInsufficientInput};
  for (const CountyRecord& county : PostalDirectory()) {
    all.push_back(county.name);
    for (const LookupEntry& town : CountyTowns(county)) all.push_back(town.name);
  }
  return all;
}

TEST(Big5Test, EveryTextRoundTripsThroughCodePage950) {
  if (const std::optional<std::string> why = cp950::Unavailable()) GTEST_SKIP() << *why;
  std::set<std::string> big5Forms;
  for (const std::string_view text : AllTexts()) {
    const std::optional<std::string> big5 = cp950::FromUtf8(text);
    ASSERT_TRUE(big5.has_value()) << text << " has no Big5 form";
    EXPECT_EQ(cp950::ToUtf8(*big5), std::string(text)) << text;
    big5Forms.insert(*big5);
  }
  // Distinct UTF-8 texts (names repeat across counties) stay distinct in Big5.
  const std::vector<std::string_view> all = AllTexts();
  EXPECT_EQ(big5Forms.size(), std::set<std::string_view>(all.begin(), all.end()).size());
}

}  // namespace
}  // namespace postal
