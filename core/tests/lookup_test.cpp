// SPDX-License-Identifier: MIT
// What the code box shows for the two boxes' texts.
#include "postal/lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "postal/directory.h"
#include "postal/texts.h"

namespace postal {
namespace {

constexpr std::string_view kInsufficient = "輸入資料不足";

struct LookupCase {
  std::string_view county;
  std::string_view town;
  std::string_view shown;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << '"' << c.county << "\" / \"" << c.town << '"';
}

class LookupPostalCodeTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupPostalCodeTest, ShowsTheCodeOrInsufficientInput) {
  const LookupCase& c = GetParam();
  EXPECT_EQ(LookupPostalCode(c.county, c.town), c.shown)
      << '"' << c.county << "\" / \"" << c.town << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LookupPostalCodeTest,
    testing::Values(
        // Names shared by two counties answer for the county asked.
        LookupCase{"臺北市", "中山區", "104"}, LookupCase{"基隆市", "中山區", "203"},
        LookupCase{"台中市", "北區", "404"}, LookupCase{"台南市", "北區", "704"},
        LookupCase{"臺北市", "七堵區", kInsufficient},
        // Near-names with and without 區 are different towns.
        LookupCase{"高雄市", "三民區", "807"}, LookupCase{"高雄縣", "三民", "849"},
        LookupCase{"高雄市", "三民", kInsufficient}, LookupCase{"南投縣", "信義區", kInsufficient},
        LookupCase{"南投縣", "信義", "556"}, LookupCase{"基隆市", "仁愛", kInsufficient},
        LookupCase{"宜蘭縣", "大同", "267"}, LookupCase{"臺北市", "大同", kInsufficient},
        LookupCase{"臺北市", "大同區", "103"}, LookupCase{"臺北市", "中山", kInsufficient},
        // The two undivided cities, as county selection leaves them and with the prompt.
        LookupCase{"新竹市", "新竹市", "300"}, LookupCase{"新竹市", "請選擇城鎮", kInsufficient},
        LookupCase{"嘉義市", "請選擇城鎮", kInsufficient},
        // Prompts and the no-county text.
        LookupCase{"臺北市", "請選擇城鎮", kInsufficient},
        LookupCase{"請選擇縣市", "中山區", kInsufficient},
        LookupCase{"請選擇縣市", "請選擇城鎮", kInsufficient},
        LookupCase{"臺北", "未選擇縣市", kInsufficient},
        // Empty texts and trailing blanks.
        LookupCase{"", "中山區", kInsufficient}, LookupCase{"臺北市", "", kInsufficient},
        LookupCase{"", "", kInsufficient}, LookupCase{"臺北市 ", "中山區", kInsufficient},
        LookupCase{"臺北市", "中山區 ", kInsufficient},
        // 台 for 臺, and 臺 for 台.
        LookupCase{"台北市", "中山區", kInsufficient}, LookupCase{"臺中市", "中區", kInsufficient},
        LookupCase{"屏東縣", "霧臺", "902"}, LookupCase{"屏東縣", "霧台", kInsufficient},
        LookupCase{"台東縣", "台東", "950"},
        // The four-character county, whose last town breaks its order of codes.
        LookupCase{"南海群島", "釣魚台", "290"}, LookupCase{"南海群島", "釣魚臺", kInsufficient},
        // Corrected codes and names; the old spellings name no town.
        LookupCase{"嘉義市", "嘉義市", "600"}, LookupCase{"嘉義縣", "鹿草", "611"},
        LookupCase{"新竹縣", "五峰", "311"}, LookupCase{"苗栗縣", "通霄", "357"},
        LookupCase{"苗栗縣", "通宵", kInsufficient}, LookupCase{"彰化縣", "大城", "527"},
        LookupCase{"彰化縣", "大成", kInsufficient}, LookupCase{"雲林縣", "莿桐", "647"},
        LookupCase{"雲林縣", "薊桐", kInsufficient}, LookupCase{"澎湖縣", "西嶼", "881"},
        LookupCase{"澎湖縣", "西峽", kInsufficient}, LookupCase{"屏東縣", "崁頂", "924"},
        LookupCase{"屏東縣", "嵌頂", kInsufficient}, LookupCase{"屏東縣", "滿州", "947"},
        LookupCase{"屏東縣", "滿洲", kInsufficient},
        // The mended name in 彰化縣: the offered 溪州 has a code, the variant 溪洲 none.
        LookupCase{"彰化縣", "溪州", "524"}, LookupCase{"彰化縣", "溪洲", kInsufficient},
        LookupCase{"高雄縣", "林園", "832"}));

// Every county and town name of the directory, each paired with every county.
TEST(LookupPostalCodeDirectoryTest, AnswersEveryPairOfTheDirectory) {
  std::map<std::pair<std::string_view, std::string_view>, std::string_view> codes;
  std::vector<std::string_view> towns;
  for (const CountyRecord& county : PostalDirectory())
    for (const LookupEntry& entry : county.entries) {
      codes.emplace(std::pair{county.name, entry.name}, entry.code);
      towns.push_back(entry.name);
    }
  towns.push_back(texts::kTownPrompt);
  for (const CountyRecord& county : PostalDirectory())
    for (const std::string_view town : towns) {
      const auto code = codes.find({county.name, town});
      const std::string_view expected = code == codes.end() ? kInsufficient : code->second;
      EXPECT_EQ(LookupPostalCode(county.name, town), expected) << county.name << " / " << town;
    }
}

TEST(LookupPostalCodeDirectoryTest, EachCountyRefusesATownItDoesNotHave) {
  for (const CountyRecord& county : PostalDirectory()) {
    EXPECT_EQ(LookupPostalCode(county.name, "不存在"), kInsufficient) << county.name;
    EXPECT_EQ(LookupPostalCode(county.name, county.entries.front().name.substr(0, 3)),
              kInsufficient)
        << county.name;
  }
}

}  // namespace
}  // namespace postal
