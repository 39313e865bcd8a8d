// SPDX-License-Identifier: MIT
// The window as its description says, read back from the platform: nothing in the description is
// lost on its way to the screen.
#include <algorithm>
#include <string>

#include "driver.h"
#include "form1_description.h"
#include "window.h"

namespace {

constexpr const char* kScaled =
    "the form's face measures another text height, so the window is scaled: install the fonts "
    "that scripts/install-deps.sh names";

TEST_F(WindowTest, ShowsTheFormAsDescribed) {
  ASSERT_EQ(driver::TextHeightOf(form), kForm1Description.TextHeight) << kScaled;
  const driver::FormShown shown = driver::ShownOf(form);
  EXPECT_EQ(shown.caption, kForm1Description.Caption);
  // Where the platform scales by a fraction, the nearest place it can reach.
  EXPECT_NEAR(shown.left, kForm1Description.Left, 1);
  EXPECT_NEAR(shown.top, kForm1Description.Top, 1);
  EXPECT_EQ(shown.clientWidth, kForm1Description.ClientWidth);
  EXPECT_EQ(shown.clientHeight, kForm1Description.ClientHeight);
  ASSERT_EQ(kForm1Description.BorderStyle, bsSingle);
  EXPECT_FALSE(shown.resizable) << "the border must be fixed";
  EXPECT_FALSE(shown.maximizeBox);
  EXPECT_TRUE(shown.minimizeBox);
  EXPECT_TRUE(shown.systemMenu);
}

TEST_F(WindowTest, ShowsEveryControlAsDescribed) {
  ASSERT_EQ(driver::TextHeightOf(form), kForm1Description.TextHeight) << kScaled;
  for (const TControlDescription& row : kForm1Description.Controls) {
    SCOPED_TRACE(std::string(row.Name));
    const driver::ControlShown shown = driver::ShownOf(form, row.Name);
    EXPECT_EQ(shown.left, row.Left);
    EXPECT_EQ(shown.top, row.Top);
    // A label's size follows its caption, and the system may give a drop-down box the height of
    // its font (Windows does): those sizes are the platform's.
    if (row.Class != TControlClass::TLabel) {
      EXPECT_EQ(shown.width, row.Width);
    }
    if (row.Class != TControlClass::TLabel && row.Class != TControlClass::TComboBox) {
      EXPECT_EQ(shown.height, row.Height);
    }
    const TFontDescription& font = row.Font.value_or(kForm1Description.Font);
    ASSERT_LT(font.Height, 0) << "the window's fonts are described in pixels";
    EXPECT_EQ(shown.fontPixels, -font.Height);
    EXPECT_EQ(shown.underline, font.Underline);
    EXPECT_EQ(shown.color, driver::Drawn(font.Color));
    EXPECT_EQ(shown.text, row.Text);
    EXPECT_EQ(shown.readOnly, row.ReadOnly);
  }
}

// In the platform's default theme; a dark theme and high contrast have tests of their own.
TEST_F(WindowTest, EveryTextReadsAgainstWhatIsBehindIt) { ExpectEveryTextReadable(form); }

// The label's caption, its last dot and the underline under its last blank, ends inside the
// window, measured on what the window shows: the caption's colour reaches no pixel of the client
// area's last column. In a face wider than designed, the caption runs off the window's edge.
TEST_F(WindowTest, LabelCaptionEndsInsideTheWindow) {
  const driver::Screenshot shot = driver::ScreenshotOf(form);
  const driver::ControlShown label = driver::ShownOf(form, "Label1");
  int right = -1;
  for (int y = std::max(label.top, 0); y < std::min(label.top + label.height, shot.height); ++y)
    for (int x = std::max(label.left, 0); x < shot.width; ++x)
      if (shot.At(x, y) == label.color) right = std::max(right, x);
  ASSERT_GE(right, 0) << "no pixel of the caption's colour";
  EXPECT_LT(right, shot.width - 1) << "the caption reaches the window's edge";
}

TEST_F(WindowTest, CodeBoxShowsItsFirstTextWholeInChineseGlyphs) { ExpectFirstCodeTextWhole(form); }

// Each box by what it holds, never by what it shows or by the label; a label or a button by its
// caption.
TEST_F(WindowTest, ScreenReadersHearTheDescribedNames) {
  for (const TControlDescription& row : kForm1Description.Controls) {
    SCOPED_TRACE(std::string(row.Name));
    EXPECT_EQ(driver::HeardNameOf(form, row.Name),
              row.AccessibleName.empty() ? row.Text : row.AccessibleName);
  }
}

}  // namespace
