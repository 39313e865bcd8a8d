// SPDX-License-Identifier: MIT
// The word loads that start each search agree with the directory's own heads, for every length.
#include "same_text.h"

#include <gtest/gtest.h>

#include <string>

namespace postal {
namespace {

TEST(LoadTextHeadTest, AgreesWithTextHeadForEveryLength) {
  const std::string text = "臺北市南海群島abc 滿州";
  for (std::size_t length = 0; length <= text.size(); ++length) {
    const std::string_view prefix(text.data(), length);
    EXPECT_EQ(LoadTextHead(prefix), detail::TextHead(prefix)) << length;
  }
  for (const CountyRecord& county : PostalDirectory()) {
    EXPECT_EQ(LoadTextHead(county.name), detail::Heads::Of(county)) << county.name;
    for (const LookupEntry& entry : county.entries)
      EXPECT_EQ(LoadTextHead(entry.name), detail::Heads::Of(entry)) << entry.name;
  }
}

TEST(SameTextTest, NeedsTheWholeTextEqual) {
  const LookupEntry entry("南海群島", "000");
  EXPECT_TRUE(SameText(entry, SoughtText("南海群島")));
  // Same first eight bytes, different after them or in length.
  EXPECT_FALSE(SameText(entry, SoughtText("南海群")));
  EXPECT_FALSE(SameText(entry, SoughtText("南海群嶼")));
  EXPECT_FALSE(SameText(entry, SoughtText("南海群島 ")));
  EXPECT_FALSE(SameText(LookupEntry("", "000"), SoughtText(std::string_view("\0", 1))));
}

}  // namespace
}  // namespace postal
