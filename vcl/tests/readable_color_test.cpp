// SPDX-License-Identifier: MIT
// The rule that keeps a described text colour readable in every theme.
#include "vcl/readable_color.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kThemeText = 0xEEEEEE;  // a light text, as a dark theme has

TEST(ContrastRatioTest, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(vcl::ContrastRatio(clNavy, clNavy), 1.0);
  EXPECT_DOUBLE_EQ(vcl::ContrastRatio(clBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(vcl::ContrastRatio(kWhite, clBlack), 21.0);
}

struct ReadableCase {
  const char* what;
  TColor described;
  TColor background;
  TColor drawn;
};

class ReadableColorTest : public testing::TestWithParam<ReadableCase> {};

TEST_P(ReadableColorTest, KeepsTheDescribedColourWhereItReads) {
  const ReadableCase& row = GetParam();
  EXPECT_EQ(vcl::ReadableColor(row.described, row.background, kThemeText), row.drawn);
}

// Backgrounds as themes draw them (0x00BBGGRR).
INSTANTIATE_TEST_SUITE_P(
    Themes, ReadableColorTest,
    testing::Values(ReadableCase{"NavyOnQtsLightFace", clNavy, 0xEFEFEF, clNavy},
                    ReadableCase{"NavyOnWindowsLightFace", clNavy, 0xF0F0F0, clNavy},
                    ReadableCase{"BlackOnALightFace", clBlack, 0xEFEFEF, clBlack},
                    ReadableCase{"NavyOnADarkWindow", clNavy, 0x323232, kThemeText},
                    ReadableCase{"BlackOnADarkButton", clBlack, 0x454545, kThemeText},
                    ReadableCase{"BlackOnHighContrastBlack", clBlack, clBlack, kThemeText},
                    // Grey 0x767676 on white is 4.54 : 1, and 0x777777 is 4.48 : 1.
                    ReadableCase{"JustReadable", 0x767676, kWhite, 0x767676},
                    ReadableCase{"JustUnreadable", 0x777777, kWhite, kThemeText}),
    [](const testing::TestParamInfo<ReadableCase>& info) { return info.param.what; });

struct SubduedCase {
  const char* what;
  TColor text;
  TColor background;
};

class SubduedColorTest : public testing::TestWithParam<SubduedCase> {};

// Subdued, a text still reads at the guidelines' enhanced level, 7 : 1, and not much more.
TEST_P(SubduedColorTest, ReadsAtTheEnhancedLevel) {
  const SubduedCase& row = GetParam();
  const double contrast =
      vcl::ContrastRatio(vcl::SubduedColor(row.text, row.background), row.background);
  EXPECT_GE(contrast, 7.0);
  EXPECT_LT(contrast, 7.3);
}

// Window colours and texts as themes have them (0x00BBGGRR).
INSTANTIATE_TEST_SUITE_P(
    Themes, SubduedColorTest,
    testing::Values(SubduedCase{"BlackOnQtsLightWindow", clBlack, 0xEFEFEF},
                    SubduedCase{"LightOnAdwaitasDarkWindow", 0xF0F0F0, 0x323232},
                    SubduedCase{"WhiteOnHighContrastBlack", kWhite, clBlack},
                    SubduedCase{"NavyOnWhite", clNavy, kWhite}),
    [](const testing::TestParamInfo<SubduedCase>& info) { return info.param.what; });

TEST(SubduedTextTest, StaysAsItIsWhereItReadsNoBetter) {
  // Grey 0x767676 on white is 4.54 : 1.
  EXPECT_EQ(vcl::SubduedColor(0x767676, kWhite), 0x767676U);
}

}  // namespace
