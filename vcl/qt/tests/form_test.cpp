// SPDX-License-Identifier: MIT
// The form as its description sets it up: fonts by pixel height, and scaling to the text height.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>
#include <string>

#include "vcl/qt/widgets.h"

namespace {

using vcl::qt::WidgetOf;

// A form described in the class library's terms, its fonts all of one family.
class DescribedForm : public TForm {
 public:
  explicit DescribedForm(const char* family)
      : TForm(nullptr, Describe(family)),
        box(vcl::FindControl<TComboBox>(*this, "Box")),
        button(vcl::FindControl<TButton>(*this, "Button")) {}

  TComboBox* box;
  TButton* button;

 private:
  static TFormDescription Describe(const char* family) {
    static TControlDescription controls[] = {
        {.Class = TControlClass::TComboBox,
         .Name = "Box",
         .Left = 5,
         .Top = 5,
         .Width = 100,
         .Height = 24,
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
    controls[0].Font = TFontDescription{.Name = family, .Height = -13};
    return {.Left = 325,
            .Top = 143,
            .ClientWidth = 221,
            .ClientHeight = 76,
            .BorderStyle = bsSingle,
            .Font = {.Name = family, .Height = -11},
            .TextHeight = 13,
            .Controls = controls};
  }
};

// Orca 43 reads the title bar of a window, which a plain top-level widget of Qt 6.4 is not.
TEST(QtFormTest, ScreenReadersKnowTheFormAsAWindow) {
  DescribedForm form("DejaVu Sans");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&WidgetOf(form))->role(), QAccessible::Window);
}

// The height of a line of `family` at `pixels`, once the face is known to be there.
int LineHeight(const char* family, const char* package, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  EXPECT_EQ(QFontInfo(font).family(), family) << family << " is not installed (" << package << ")";
  return QFontMetrics(font).height();
}

// The form's face at its 11 pixels, and what the form becomes with it.
struct TextHeightCase {
  std::string name;
  const char* family;
  const char* package;
  int lineHeight;
  QSize size;
  QRect box;
  QRect button;
  int boxPixels;
  int formPixels;
};

void PrintTo(const TextHeightCase& c, std::ostream* os) { *os << c.name; }

class TextHeightTest : public testing::TestWithParam<TextHeightCase> {};

TEST_P(TextHeightTest, ScalesTheFormByTheMeasuredTextHeight) {
  const TextHeightCase& c = GetParam();
  ASSERT_EQ(LineHeight(c.family, c.package, 11), c.lineHeight)
      << "the case needs a face that is " << c.lineHeight << " pixels high at 11";
  DescribedForm form(c.family);
  EXPECT_EQ(WidgetOf(form).size(), c.size);
  EXPECT_EQ(WidgetOf(form).minimumSize(), c.size);
  EXPECT_EQ(WidgetOf(form).maximumSize(), c.size);
  EXPECT_EQ(WidgetOf(*form.box).geometry(), c.box);
  EXPECT_EQ(WidgetOf(*form.button).geometry(), c.button);
  EXPECT_EQ(QFontInfo(WidgetOf(*form.box).font()).pixelSize(), c.boxPixels);
  EXPECT_EQ(QFontInfo(WidgetOf(form).font()).pixelSize(), c.formPixels);
  EXPECT_EQ(WidgetOf(form).pos(), QPoint(325, 143));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, TextHeightTest,
    testing::Values(TextHeightCase{"AsDesigned", "DejaVu Sans", "fonts-dejavu-core", 13,
                                   QSize(221, 76), QRect(5, 5, 100, 24), QRect(168, 36, 44, 24), 13,
                                   11},
                    // The window, the places and the box's own font shrink by 12/13; the
                    // form's font stays as the screen has it.
                    TextHeightCase{"Lower", "Liberation Sans", "fonts-liberation", 12,
                                   QSize(204, 70), QRect(5, 5, 92, 22), QRect(155, 33, 41, 22), 12,
                                   11}),
    [](const testing::TestParamInfo<TextHeightCase>& info) { return info.param.name; });

}  // namespace
