// SPDX-License-Identifier: MIT
// The directory's data as a whole, and the three queries over it.
#include "postal/directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "postal/texts.h"

namespace postal {
namespace {

using Names = std::vector<std::string_view>;

// Characters, not bytes: every byte but a UTF-8 continuation byte starts one.
std::size_t CharCount(std::string_view text) {
  // A byte of the form 10xxxxxx continues a character. 臺北市 has nine bytes, six of them
  // continuation bytes, so the count is 3.
  return std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// The views point at the directory's text, not into this vector, so they stay valid after the
// vector is gone.
Names AllTownNames(const CountyRecord& county) {
  Names names;
  for (const LookupEntry& town : CountyTowns(county)) names.push_back(town.name);
  return names;
}

// A byte search is enough: in UTF-8 a whole character's bytes match only at a character boundary.
// Results keep the directory's order, which the expected lists rely on.
std::vector<std::string_view> CountyNamesContaining(std::string_view fragment) {
  std::vector<std::string_view> found;
  for (const CountyRecord& county : PostalDirectory())
    if (county.name.find(fragment) != std::string_view::npos) found.push_back(county.name);
  return found;
}

// A name held by two counties appears twice here, since nothing removes repeats.
std::vector<std::string_view> TownNamesContaining(std::string_view fragment) {
  std::vector<std::string_view> found;
  for (const CountyRecord& county : PostalDirectory())
    for (const std::string_view town : AllTownNames(county))
      if (town.find(fragment) != std::string_view::npos) found.push_back(town);
  return found;
}

TEST(PostalDirectoryTest, NamesHaveTheirLengthsAndNoSingleByteCharacters) {
  for (const CountyRecord& county : PostalDirectory()) {
    EXPECT_EQ(CharCount(county.name), county.name == "南海群島" ? 4u : 3u) << county.name;
    for (const std::string_view town : AllTownNames(county)) {
      const std::size_t chars = CharCount(town);
      EXPECT_TRUE(chars == 2 || chars == 3) << town;
      // Three bytes per character is the UTF-8 size of these ideographs. One ASCII letter among
      // three characters would give 7 bytes instead of 9.
      EXPECT_EQ(town.size(), chars * 3) << town << " holds a character outside the CJK block";
    }
  }
}

TEST(PostalDirectoryTest, NamesAreUniqueWithinTheirScope) {
  std::set<std::string_view> counties;
  for (const CountyRecord& county : PostalDirectory()) {
    // insert reports false for a name already present. FindCounty stops at the first match, so a
    // second county of the same name could not be reached.
    EXPECT_TRUE(counties.insert(county.name).second) << county.name;
    // The set starts empty for each county because a town name may repeat in another county, where
    // the county text tells them apart.
    std::set<std::string_view> towns;
    for (const std::string_view town : AllTownNames(county))
      EXPECT_TRUE(towns.insert(town).second) << county.name << " lists " << town << " twice";
  }
}

TEST(PostalDirectoryTest, OnlyTheUndividedCitiesHaveATownNamedLikeACounty) {
  std::vector<std::string_view> found;
  for (const CountyRecord& county : PostalDirectory())
    for (const std::string_view town : AllTownNames(county))
      if (FindCounty(town) != nullptr) found.push_back(town);
  // The vector comparison also fixes the order in which the two cities stand in the directory.
  EXPECT_EQ(found, (Names{"新竹市", "嘉義市"}));
  // SelectCounty shows the city's own name only when this list has exactly one entry equal to it.
  // A second town would bring back the prompt.
  EXPECT_EQ(AllTownNames(*FindCounty("新竹市")), Names{"新竹市"});
  EXPECT_EQ(AllTownNames(*FindCounty("嘉義市")), Names{"嘉義市"});
}

TEST(PostalDirectoryTest, EveryCodeIsThreeAsciiDigits) {
  for (const CountyRecord& county : PostalDirectory())
    for (const LookupEntry& entry : county.entries) {
      EXPECT_EQ(entry.code.size(), 3u) << entry.name;
      EXPECT_TRUE(std::ranges::all_of(entry.code, [](char c) { return c >= '0' && c <= '9'; }))
          << entry.name << " " << entry.code;
      // These are text comparisons. They agree with numeric order because the codes are digits of
      // equal length, as checked just above.
      EXPECT_GE(entry.code, "100");
      EXPECT_LE(entry.code, "983");
    }
}

TEST(PostalDirectoryTest, NoTwoTownsShareACode) {
  std::map<std::string_view, std::vector<std::string_view>> townsByCode;
  for (const CountyRecord& county : PostalDirectory())
    for (const LookupEntry& entry : county.entries) townsByCode[entry.code].push_back(entry.name);
  // Only the offending codes are kept, so a failure prints them with their towns.
  std::map<std::string_view, std::vector<std::string_view>> shared;
  for (const auto& [code, towns] : townsByCode)
    if (towns.size() > 1) shared.emplace(code, towns);
  // 鹿草 once shared 311 with 五峰 by mistake; it is 611.
  EXPECT_EQ(shared, (std::map<std::string_view, std::vector<std::string_view>>{}));
}

TEST(PostalDirectoryTest, TownNamesSharedAcrossCountiesHaveEachTheirOwnCode) {
  std::map<std::string_view, std::vector<std::pair<std::string_view, std::string_view>>> byName;
  for (const CountyRecord& county : PostalDirectory())
    for (const LookupEntry& entry : county.entries)
      byName[entry.name].emplace_back(county.name, entry.code);
  std::map<std::string_view, std::vector<std::pair<std::string_view, std::string_view>>> shared;
  // Names are unique within a county, so more than one place means different counties.
  for (const auto& [name, places] : byName)
    if (places.size() > 1) shared.emplace(name, places);
  const std::map<std::string_view, std::vector<std::pair<std::string_view, std::string_view>>>
      expected = {
          {"中正區", {{"臺北市", "100"}, {"基隆市", "202"}}},
          {"中山區", {{"臺北市", "104"}, {"基隆市", "203"}}},
          {"信義區", {{"臺北市", "110"}, {"基隆市", "201"}}},
          {"中區", {{"台中市", "400"}, {"台南市", "700"}}},
          {"東區", {{"台中市", "401"}, {"台南市", "701"}}},
          {"南區", {{"台中市", "402"}, {"台南市", "702"}}},
          {"西區", {{"台中市", "403"}, {"台南市", "703"}}},
          {"北區", {{"台中市", "404"}, {"台南市", "704"}}},
          {"東勢", {{"台中縣", "423"}, {"雲林縣", "635"}}},
      };
  // The inner pairs are compared in directory order, so 臺北市 has to come before 基隆市. A newly shared
  // or no longer shared name fails here too.
  EXPECT_EQ(shared, expected);
}

TEST(PostalDirectoryTest, TaiVariantsStandWhereTheyBelong) {
  // 臺 and 台 are different characters to the exact searches, so a name spelled with the other one
  // would not be found.
  EXPECT_EQ(CountyNamesContaining("臺"), Names{"臺北市"});
  EXPECT_EQ(TownNamesContaining("臺"), Names{"霧臺"});
  EXPECT_EQ(CountyNamesContaining("台"),
            (Names{"台北縣", "台中市", "台中縣", "台南市", "台南縣", "台東縣"}));
  EXPECT_EQ(TownNamesContaining("台"), (Names{"台西", "台東", "釣魚台"}));
}

TEST(PostalDirectoryTest, CodesRiseWithinEachCountyButTheSouthChinaSeaIslands) {
  // Each drop is recorded under the later town of the pair. An equal code counts as a drop as
  // well, so the rise must be strict.
  std::vector<std::pair<std::string_view, std::string_view>> drops;
  for (const CountyRecord& county : PostalDirectory())
    for (std::size_t i = 1; i < county.entries.size(); ++i)
      if (county.entries[i].code <= county.entries[i - 1].code)
        drops.emplace_back(county.name, county.entries[i].name);
  const std::vector<std::pair<std::string_view, std::string_view>> expected = {
      {"南海群島", "釣魚台"}};
  EXPECT_EQ(drops, expected);
}

TEST(PostalDirectoryTest, NoFixedTextIsAName) {
  for (const std::string_view text :
       {texts::kCountyPrompt, texts::kTownPrompt, texts::kNoCounty, texts::kChoosingData,
        texts::kChoosingTown, texts::kInsufficientInput, texts::kCodeLabel}) {
    // A prompt left in a box has to miss in the search; otherwise it would be taken for a choice.
    EXPECT_EQ(FindCounty(text), nullptr) << text;
    // This is stricter than inequality: no town name may even contain the text.
    EXPECT_TRUE(TownNamesContaining(text).empty()) << text;
  }
}

TEST(FindCountyTest, FindsExactNamesOnly) {
  const auto directory = PostalDirectory();
  // Addresses are compared, so the result must be the directory's own record, and
  // PostalDirectory() must return the same storage on each call.
  EXPECT_EQ(FindCounty("臺北市"), &directory.front());
  EXPECT_EQ(FindCounty("南海群島"), &directory.back());
  // Index 20 is the twenty-first record, which pins the county box's order in the middle as well
  // as at its ends.
  EXPECT_EQ(FindCounty("屏東縣"), &directory[20]);
  // Near misses: the variant character, fixed texts, empty text, blanks on either side, a cut name
  // and a lengthened one. None may be trimmed or matched by prefix.
  for (const std::string_view text : {"台北市", "請選擇縣市", "未選擇縣市", "", "臺北市 ",
                                      " 臺北市", "臺北", "臺北市臺", "南海群", "南海群島 "}) {
    EXPECT_EQ(FindCounty(text), nullptr) << '"' << text << '"';
  }
}

TEST(CountyTownsTest, GivesTheTownListInOrder) {
  EXPECT_EQ(AllTownNames(*FindCounty("南海群島")), (Names{"東沙", "南沙", "釣魚台"}));
  const Names pingtung = AllTownNames(*FindCounty("屏東縣"));
  // ASSERT ends the test on a wrong size, before front and back could read an empty list.
  ASSERT_EQ(pingtung.size(), 33u);
  EXPECT_EQ(pingtung.front(), "屏東");
  EXPECT_EQ(pingtung.back(), "滿州");
  const Names taipei = AllTownNames(*FindCounty("臺北市"));
  EXPECT_EQ(taipei.front(), "中正區");
  EXPECT_EQ(taipei.back(), "文山區");
}

TEST(CountyTownsTest, ChanghuaOffersXizhouUnderTheNameItsCodeIsFiledUnder) {
  const Names changhua = AllTownNames(*FindCounty("彰化縣"));
  // The size has to hold before index 20 is read.
  ASSERT_EQ(changhua.size(), 26u);
  EXPECT_EQ(changhua[20], "溪州");
  EXPECT_EQ(std::ranges::count(changhua, "溪洲"), 0);
}

TEST(CountyTownsTest, KaohsiungCountyListsLinyuanBetweenDaliaoAndNiaosong) {
  const Names kaohsiung = AllTownNames(*FindCounty("高雄縣"));
  ASSERT_EQ(kaohsiung.size(), 27u);
  EXPECT_EQ((Names{kaohsiung[13], kaohsiung[14], kaohsiung[15]}), (Names{"大寮", "林園", "鳥松"}));
}

TEST(TownCodeTest, EveryTownOfAnotherCountyHasACodeOnlyWhereTheNameIsShared) {
  for (const CountyRecord& asked : PostalDirectory())
    for (const CountyRecord& owner : PostalDirectory())
      for (const std::string_view town : AllTownNames(owner)) {
        // The count is 0 or 1 because names are unique within a county. For 北區 of 台中市 asked of 台南市
        // it is 1, so a code is due; for 中山區 of 臺北市 asked of 台中市 it is 0. The loops also pair each
        // county with itself, which covers its own towns.
        const bool sharedByAsked = std::ranges::count(AllTownNames(asked), town) == 1;
        EXPECT_EQ(TownCode(asked, town).has_value(), sharedByAsked) << asked.name << " / " << town;
      }
}

}  // namespace
}  // namespace postal
