// SPDX-License-Identifier: MIT
// How the layer lays a described form out on a screen, on a fake peer: by the screen's pixels per
// inch, or by the text where a "0" of the form's font measures other than it was designed.
#include <gtest/gtest.h>

#include <string>

#include "fake_peers.h"
#include "vcl/forms.h"

namespace {

constexpr TControlDescription kControls[] = {
    {.Class = TControlClass::TComboBox,
     .Name = "Box",
     .Left = 5,
     .Top = 5,
     .Width = 100,
     .Height = 24,
     .Font = TFontDescription{.Name = "MS Sans Serif", .Height = -13},
     .TabOrder = 0,
     .AccessibleName = "Box"},
    {.Class = TControlClass::TButton,
     .Name = "Button",
     .Left = 168,
     .Top = 36,
     .Width = 44,
     .Height = 24,
     .TabOrder = 1},
};

constexpr TFormDescription kForm = {.ClientWidth = 221,
                                    .ClientHeight = 76,
                                    .Font = {.Name = "MS Sans Serif", .Height = -11},
                                    .TextHeight = 13,
                                    .Controls = kControls};

struct LayoutCase {
  std::string name;
  int dpi;
  int measured;  // the height of a "0" of the form's font at that screen's scale
  int clientWidth;
  int clientHeight;
  int formPixels;
  vcl::Bounds box;
  int boxPixels;
  vcl::Bounds button;
};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class FormLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(FormLayoutTest, ScalesByTheScreenOrByTheText) {
  const LayoutCase& c = GetParam();
  const TForm form(nullptr, kForm);
  fake::PeerOf(form).measure = [&c](int /*pixels*/) { return c.measured; };
  const vcl::FormLayout layout = fake::PeerOf(form).events.LayoutAt(c.dpi);
  EXPECT_EQ(layout.clientWidth, c.clientWidth);
  EXPECT_EQ(layout.clientHeight, c.clientHeight);
  EXPECT_EQ(layout.fontPixels, c.formPixels);
  ASSERT_EQ(layout.controls.size(), 2u);
  EXPECT_EQ(layout.controls[0].bounds, c.box);
  EXPECT_EQ(layout.controls[0].fontPixels, c.boxPixels);
  EXPECT_TRUE(layout.controls[0].ownFont);
  EXPECT_EQ(layout.controls[1].bounds, c.button);
  EXPECT_EQ(layout.controls[1].fontPixels, c.formPixels);
  EXPECT_FALSE(layout.controls[1].ownFont);
  EXPECT_EQ(layout.controls[1].font.Name, "MS Sans Serif");
}

// The form's font follows the screen: 11 pixels at 96 dpi are 17 (16.5) at 144. Where a "0" in it
// measures other than the designed 13 pixels, the client size, each control's place and size, and
// each control's own font are multiplied by the measured height over 13; the button, in the form's
// font, keeps the form's.
INSTANTIATE_TEST_SUITE_P(
    Screens, FormLayoutTest,
    testing::Values(
        LayoutCase{"AsDesigned", 96, 13, 221, 76, 11, {5, 5, 100, 24}, 13, {168, 36, 44, 24}},
        // 221 x 12/13 = 204, 76 x 12/13 = 70.2, 100 x 12/13 = 92.3, 168 x 12/13 = 155.1.
        LayoutCase{"LowerText", 96, 12, 204, 70, 11, {5, 5, 92, 22}, 12, {155, 33, 41, 22}},
        // 221 x 20/13 = 340, 76 x 20/13 = 116.9, 100 x 20/13 = 153.8, 168 x 20/13 = 258.5.
        LayoutCase{
            "ScreenAtOneAndAHalf", 144, 20, 340, 117, 17, {8, 8, 154, 37}, 20, {258, 55, 68, 37}},
        LayoutCase{"ScreenAtOneAndAHalfLowerText",
                   144,
                   18,
                   306,
                   105,
                   17,
                   {7, 7, 138, 33},
                   18,
                   {233, 50, 61, 33}},
        // A "0" that still measures 13 leaves the window as designed.
        LayoutCase{"ScreenAtOneAndAHalfDesignedText",
                   144,
                   13,
                   221,
                   76,
                   17,
                   {5, 5, 100, 24},
                   13,
                   {168, 36, 44, 24}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST(FormLayoutTest, MeasuresTheFormsFontAtTheScreensScale) {
  const TForm form(nullptr, kForm);
  std::vector<int> asked;
  fake::PeerOf(form).measure = [&asked](int pixels) {
    asked.push_back(pixels);
    return 13;
  };
  fake::PeerOf(form).events.LayoutAt(96);
  fake::PeerOf(form).events.LayoutAt(144);
  EXPECT_EQ(asked, (std::vector<int>{11, 17}));
}

TEST(FormLayoutTest, WithoutATextHeightOnlyTheScreenScales) {
  TFormDescription unscaled = kForm;
  unscaled.TextHeight = 0;
  const TForm form(nullptr, unscaled);
  fake::PeerOf(form).measure = [](int /*pixels*/) -> int {
    ADD_FAILURE() << "measured";
    return 0;
  };
  const vcl::FormLayout layout = fake::PeerOf(form).events.LayoutAt(192);
  EXPECT_EQ(layout.clientWidth, 442);
  EXPECT_EQ(layout.controls[0].bounds, (vcl::Bounds{10, 10, 200, 48}));
}

}  // namespace
