// SPDX-License-Identifier: MIT
// Buttons under real keys, and a failure inside a handler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <string>
#include <vector>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace {

// Sends key and mouse events to two buttons on a shown form and checks which handlers run. Presses
// of the first button are counted, and messages meant for the application's error box are
// collected in errors instead of being shown. The second button has no handler until a test gives
// it one.
class ButtonTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->SetErrorBox([this](const std::string& caption, const std::string& message) {
      errors.push_back(caption + ": " + message);
    });
    first->setGeometry(0, 0, 50, 20);
    second->setGeometry(60, 0, 50, 20);
    first->OnClick = [this](TObject* sender) {
      EXPECT_EQ(sender, static_cast<TObject*>(first));
      ++presses;
    };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  }
  // The error box handler captures this fixture, so it must not outlive the test.
  void TearDown() override { Application->SetErrorBox(nullptr); }

  TForm form{nullptr};
  TButton* first = new TButton(&form);
  TButton* second = new TButton(&form);
  int presses = 0;
  std::vector<std::string> errors;
};

TEST_F(ButtonTest, EnterAndSpacePressOnlyTheFocusedButton) {
  first->setFocus();
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
    QTest::keyClick(first, key);
  EXPECT_EQ(presses, 3);
  second->setFocus();
  QTest::keyClick(second, Qt::Key_Return);
  // Neither key may add to the count, and Escape must not close the form either.
  QTest::keyClick(second, Qt::Key_Escape);
  EXPECT_EQ(presses, 3);
  EXPECT_TRUE(form.isVisible());
}

TEST_F(ButtonTest, HeldEnterPressesOnce) {
  first->setFocus();
  // One real press followed by two auto-repeats, as a held key sends them; only the first may
  // click.
  for (const bool repeated : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeated);
    QApplication::sendEvent(first, &press);
  }
  QTest::keyRelease(first, Qt::Key_Return);
  EXPECT_EQ(presses, 1);
}

TEST_F(ButtonTest, FailureInAHandlerIsShownAndTheNextEventRuns) {
  // The exception must end in the error box, not in the event loop, or the second click would
  // never be delivered.
  first->OnClick = [](TObject*) { throw Exception("Unable to insert a line"); };
  second->OnClick = [this](TObject*) { ++presses; };
  QTest::mouseClick(first, Qt::LeftButton);
  QTest::mouseClick(second, Qt::LeftButton);
  EXPECT_EQ(errors, std::vector<std::string>{Application->Title() +
                                             ": Unable to insert a line"});
  EXPECT_EQ(presses, 1);
}

}  // namespace
