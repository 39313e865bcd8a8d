// SPDX-License-Identifier: MIT
// What a change of the county box does to the code box and the town box.
#include "postal/selection.h"

#include <gtest/gtest.h>

#include "postal/directory.h"

namespace postal {
namespace {

using Effects = std::vector<Effect>;

TEST(SelectCountyTest, CountyWithPromptFillsItsTowns) {
  const Effects expected = {
      SetCodeText{"選取資料中"}, SetTownText{"請選擇城鎮"}, ClearTownList{},
      AppendTown{"中正區"},      AppendTown{"大同區"},      AppendTown{"中山區"},
      AppendTown{"松山區"},      AppendTown{"大安區"},      AppendTown{"萬華區"},
      AppendTown{"信義區"},      AppendTown{"士林區"},      AppendTown{"北投區"},
      AppendTown{"內湖區"},      AppendTown{"南港區"},      AppendTown{"文山區"},
  };
  EXPECT_EQ(SelectCounty("臺北市"), expected);
}

TEST(SelectCountyTest, UndividedCitiesShowTheirOwnName) {
  EXPECT_EQ(SelectCounty("新竹市"), (Effects{SetCodeText{"選取資料中"}, SetTownText{"新竹市"},
                                             ClearTownList{}, AppendTown{"新竹市"}}));
  EXPECT_EQ(SelectCounty("嘉義市"), (Effects{SetCodeText{"選取資料中"}, SetTownText{"嘉義市"},
                                             ClearTownList{}, AppendTown{"嘉義市"}}));
}

TEST(SelectCountyTest, SouthChinaSeaIslandsAskForATown) {
  EXPECT_EQ(SelectCounty("南海群島"),
            (Effects{SetCodeText{"選取資料中"}, SetTownText{"請選擇城鎮"}, ClearTownList{},
                     AppendTown{"東沙"}, AppendTown{"南沙"}, AppendTown{"釣魚台"}}));
}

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
    for (const std::string_view town : CountyTowns(county)) expected.emplace_back(AppendTown{town});
    EXPECT_EQ(SelectCounty(county.name), expected) << county.name;
  }
}

}  // namespace
}  // namespace postal
