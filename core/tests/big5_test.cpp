// SPDX-License-Identifier: MIT
// Every name and fixed text has exactly one Big5 form (code page 950), so comparing the UTF-8
// texts gives the same answers as comparing their Big5 bytes.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "postal/postal.h"

namespace postal {
namespace {

std::optional<std::string> Convert(std::string_view text, const char* from, const char* to) {
  iconv_t cd = iconv_open(to, from);
  // iconv's way of saying it has no such conversion.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string in(text);
  std::string out(in.size() * 4 + 4, '\0');
  char* inPtr = in.data();
  char* outPtr = out.data();
  std::size_t inLeft = in.size();
  std::size_t outLeft = out.size();
  const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (result == static_cast<std::size_t>(-1) || result != 0 || inLeft != 0) return std::nullopt;
  out.resize(out.size() - outLeft);
  return out;
}

std::vector<std::string_view> AllTexts() {
  std::vector<std::string_view> all = {
      texts::kCountyPrompt, texts::kTownPrompt, texts::kCodeLabel,        texts::kChoosingData,
      texts::kChoosingTown, texts::kNoCounty,   texts::kInsufficientInput};
  for (const CountyRecord& county : PostalDirectory()) {
    all.push_back(county.name);
    for (const std::string_view town : CountyTowns(county)) all.push_back(town);
  }
  return all;
}

TEST(Big5Test, EveryTextRoundTripsThroughCodePage950) {
  std::set<std::string> big5Forms;
  for (const std::string_view text : AllTexts()) {
    const std::optional<std::string> big5 = Convert(text, "UTF-8", "CP950");
    ASSERT_TRUE(big5.has_value()) << text << " has no Big5 form";
    EXPECT_EQ(Convert(*big5, "CP950", "UTF-8"), std::string(text)) << text;
    big5Forms.insert(*big5);
  }
  // Distinct UTF-8 texts (names repeat across counties) stay distinct in Big5.
  const std::vector<std::string_view> all = AllTexts();
  EXPECT_EQ(big5Forms.size(), std::set<std::string_view>(all.begin(), all.end()).size());
}

TEST(Big5Test, TaiVariantsKeepTheirOwnBytes) {
  EXPECT_EQ(Convert("臺", "UTF-8", "CP950"), std::string("\xBB\x4F"));
  EXPECT_EQ(Convert("台", "UTF-8", "CP950"), std::string("\xA5\x78"));
  EXPECT_EQ(Convert("州", "UTF-8", "CP950"), std::string("\xA6\x7B"));
  EXPECT_EQ(Convert("洲", "UTF-8", "CP950"), std::string("\xAC\x77"));
}

}  // namespace
}  // namespace postal
