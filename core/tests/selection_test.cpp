// SPDX-License-Identifier: MIT
// What a change of the county box does to the code box and the town box.
#include "postal/selection.h"

#include <gtest/gtest.h>

#include "postal/directory.h"

namespace postal {
namespace {

using Effects = std::vector<Effect>;

TEST(SelectCountyTest, TextNamingNoCountyEmptiesTheTownBox) {
  const Effects expected = {SetCodeText{"選取資料中"}, ClearTownList{}, SetTownText{"未選擇縣市"}};
  for (const std::string_view text : {"", "臺", "臺北", "臺北市 ", " 臺北市", "台北市",
                                      "請選擇縣市", "未選擇縣市", "南海群", "中山區", "臺北市臺"}) {
    EXPECT_EQ(SelectCounty(text), expected) << '"' << text << '"';
  }
}

// Every county: the town box shows the prompt, except the two cities not divided into towns,
// and its list is exactly the county's town list.
TEST(SelectCountyTest, EveryCountyFillsExactlyItsTownList) {
  for (const CountyRecord& county : PostalDirectory()) {
    const bool undivided = county.name == "新竹市" || county.name == "嘉義市";
    Effects expected = {SetCodeText{"選取資料中"},
                        SetTownText{undivided ? county.name : "請選擇城鎮"}, ClearTownList{}};
    for (const LookupEntry& town : CountyTowns(county))
      expected.emplace_back(AppendTown{town.name});
    EXPECT_EQ(SelectCounty(county.name), expected) << county.name;
  }
}

}  // namespace
}  // namespace postal
