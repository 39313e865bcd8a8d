// SPDX-License-Identifier: MIT
// The form as its description sets it up: fonts by pixel height, and scaling to the text height.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <bit>
#include <cstdint>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace {

// A form described in the class library's terms, as a description compiled by uic would set it.
class DescribedForm : public TForm {
 public:
  explicit DescribedForm(const char* family) : TForm(nullptr) {
    resize(221, 76);
    setFont(QFont(family));
    setProperty("fontHeight", -11);
    setProperty("textHeight", 13);
    setProperty("borderStyle", "bsSingle");
    setProperty("left", 325);
    setProperty("top", 143);
    box->setGeometry(5, 5, 100, 24);
    box->setProperty("fontHeight", -13);
    button->setGeometry(168, 36, 44, 24);
    Loaded();
  }

  TComboBox* box = new TComboBox(this);
  TButton* button = new TButton(this);
};

// The height of a line of `family` at `pixels`, once the face is known to be there.
int LineHeight(const char* family, const char* package, int pixels) {
  QFont font(family);
  font.setPixelSize(pixels);
  EXPECT_EQ(QFontInfo(font).family(), family) << family << " is not installed (" << package << ")";
  return QFontMetrics(font).height();
}

TEST(FormTest, KeepsTheDesignedSizeWhereTheTextHeightMatches) {
  ASSERT_EQ(LineHeight("DejaVu Sans", "fonts-dejavu-core", 11), 13)
      << "the test needs a face that is 13 pixels high at 11";
  DescribedForm form("DejaVu Sans");
  EXPECT_EQ(form.size(), QSize(221, 76));
  EXPECT_EQ(form.box->geometry(), QRect(5, 5, 100, 24));
  EXPECT_EQ(QFontInfo(form.box->font()).pixelSize(), 13);
  EXPECT_EQ(QFontInfo(form.button->font()).pixelSize(), 11);
  EXPECT_EQ(form.pos(), QPoint(325, 143));
}

TEST(FormTest, ScalesEverythingWithAFontOfAnotherTextHeight) {
  // Everything shrinks by 12/13.
  ASSERT_EQ(LineHeight("Liberation Sans", "fonts-liberation", 11), 12)
      << "the test needs a face that is 12 pixels high at 11";
  DescribedForm form("Liberation Sans");
  EXPECT_EQ(form.size(), QSize(204, 70));
  EXPECT_EQ(form.box->geometry(), QRect(5, 5, 92, 22));
  EXPECT_EQ(form.button->geometry(), QRect(155, 33, 41, 22));
  EXPECT_EQ(QFontInfo(form.box->font()).pixelSize(), 12);
  EXPECT_EQ(QFontInfo(form.font()).pixelSize(), 10);
  EXPECT_EQ(form.minimumSize(), QSize(204, 70));
  EXPECT_EQ(form.maximumSize(), QSize(204, 70));
}

TEST(FormTest, SingleBorderIsFixedWithoutMaximizeBox) {
  DescribedForm form("DejaVu Sans");
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowSystemMenuHint));
}

class BrokenForm : public TForm {
 public:
  explicit BrokenForm(TComponent* Owner) : TForm(Owner) { throw Exception("no window"); }
};

TEST(ApplicationTest, FailedCreateFormLeavesTheReferenceNullAndPassesTheFailureOn) {
  // Still pointing at an earlier form, as a reference may; it is never dereferenced.
  BrokenForm* form = std::bit_cast<BrokenForm*>(std::uintptr_t{0x1000});
  EXPECT_THROW(Application->CreateForm(form), Exception);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
