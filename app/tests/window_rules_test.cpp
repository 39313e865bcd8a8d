// SPDX-License-Identifier: MIT
// The main window's rules under real input, on every backend: how it starts, the tab order, the
// keys that do nothing, and the code box's status texts.
#include <functional>
#include <string>
#include <vector>

#include "driver.h"
#include "postal/postal.h"
#include "window.h"

namespace {

using postal::texts::kChoosingData;
using postal::texts::kInsufficientInput;

TEST_F(WindowTest, StartsWithTheDescribedTextsAndNothingSelected) {
  EXPECT_EQ(form.ComboBox1->Text(), postal::texts::kCountyPrompt);
  EXPECT_EQ(form.ComboBox2->Text(), postal::texts::kTownPrompt);
  EXPECT_EQ(form.Edit1->Text(), postal::texts::kCodeLabel);
  // Built from the directory itself, so the check covers both the names and their order, and
  // follows changes to the data.
  std::vector<std::string> directory;
  for (const postal::CountyRecord& county : postal::PostalDirectory())
    directory.emplace_back(county.name);
  EXPECT_EQ(driver::Items(*form.ComboBox1), directory);
  // The prompts are plain text in the boxes, not items of their lists, so no row is selected
  // although both boxes show something.
  EXPECT_EQ(driver::Selected(*form.ComboBox1), -1);
  EXPECT_EQ(driver::Selected(*form.ComboBox2), -1);
  EXPECT_EQ(driver::Count(*form.ComboBox2), 0);
  EXPECT_TRUE(driver::HasFocus(*form.ComboBox1));
}

TEST_F(WindowTest, TownPickRaisesTheTownStatusFirst) {
  std::vector<std::string> seenByChange;
  // The form's own handler is kept and called from the wrapper, so the pick still runs its normal
  // course while the test looks in just before it.
  const TNotifyEvent change = form.ComboBox2->OnChange;
  form.ComboBox2->OnChange = [&](TObject* sender) {
    seenByChange.push_back(form.Edit1->Text());
    change(sender);
  };
  driver::ClickItem(*form.ComboBox1, 0);
  driver::ClickItem(*form.ComboBox2, 2);
  // A single entry also shows that the county pick didn't raise the town box's OnChange. The
  // status seen here is already replaced by the time the pick is over.
  EXPECT_EQ(seenByChange, std::vector<std::string>{"選取城鎮中"});
  EXPECT_EQ(form.Edit1->Text(), kChoosingData);
}

TEST_F(WindowTest, TabVisitsTheControlsInOrderBothWays) {
  // The first box stands at the end again, so the last Tab must wrap around from Button2 to
  // ComboBox1.
  const std::vector<std::function<bool()>> order = {
      [this] { return driver::HasFocus(*form.ComboBox1); },
      [this] { return driver::HasFocus(*form.ComboBox2); },
      [this] { return driver::HasFocus(*form.Edit1); },
      [this] { return driver::HasFocus(*form.Button1); },
      [this] { return driver::HasFocus(*form.Button2); },
      [this] { return driver::HasFocus(*form.ComboBox1); }};
  // Fatal, because from a wrong starting point all the later checks would fail without meaning.
  ASSERT_TRUE(order.front()());
  for (std::size_t i = 1; i < order.size(); ++i) {
    driver::PressTab();
    EXPECT_TRUE(order[i]()) << "Tab " << i;
  }
  // The test before the decrement keeps the unsigned index from wrapping below 0. With six entries
  // the body runs for 4 down to 0, and the first Shift+Tab wraps back from ComboBox1 to Button2.
  for (std::size_t i = order.size() - 1; i-- > 0;) {
    driver::PressTab(true);
    EXPECT_TRUE(order[i]()) << "Shift+Tab to " << i;
  }
}

TEST_F(WindowTest, EnterInEitherBoxAndEscapeDoNothing) {
  driver::ClickItem(*form.ComboBox1, 0);
  driver::ClickItem(*form.ComboBox2, 2);
  const WindowState before = StateOf(form);
  for (TComboBox* box : {form.ComboBox1, form.ComboBox2})
    for (const vcl::Key key : {vcl::Key::Enter, vcl::Key::Escape}) driver::Press(*box, key);
  EXPECT_EQ(StateOf(form), before);
  // WindowState doesn't cover the county list, so its length is checked apart. The number must
  // follow the directory when counties are added or removed.
  EXPECT_EQ(driver::Count(*form.ComboBox1), 26);
  EXPECT_TRUE(driver::Shown(form));
}

TEST_F(WindowTest, EnterAndSpacePressTheFocusedButton) {
  driver::ClickItem(*form.ComboBox1, 0);
  driver::ClickItem(*form.ComboBox2, 2);
  for (const driver::ButtonKey key : {driver::ButtonKey::Enter, driver::ButtonKey::Space}) {
    // Emptied before each key, so the code of the first press can't pass for the result of the
    // second.
    form.Edit1->SetText("");
    driver::Press(*form.Button1, key);
    EXPECT_EQ(form.Edit1->Text(), "104");
  }
}

// The focus stays on the button, so screen readers are told of the answer.
TEST_F(WindowTest, ConfirmAnnouncesTheCodeAndKeepsTheFocus) {
  // Skips with the driver's reason on a backend where announcements can't be observed.
  if (const char* why = driver::CannotShow(driver::Limit::Announcements)) GTEST_SKIP() << why;
  driver::ClickItem(*form.ComboBox1, 0);
  driver::ClickItem(*form.ComboBox2, 2);
  const std::vector<std::string> announced = driver::AnnouncedWhile(*form.Edit1, [this] {
    driver::Click(*form.Button1);
    driver::Press(*form.Button1, driver::ButtonKey::Enter);
  });
  // Two entries: the second confirm must be announced as well, although the code box already shows
  // 104.
  EXPECT_EQ(announced, (std::vector<std::string>{"104", "104"}));
  EXPECT_TRUE(driver::HasFocus(*form.Button1));
}

TEST_F(WindowTest, TownPickShowsDataStatusAndConfirmTwiceShowsTheSame) {
  driver::ClickItem(*form.ComboBox1, RowOf(*form.ComboBox1, "基隆市"));
  driver::Click(*form.Button1);
  EXPECT_EQ(form.Edit1->Text(), kInsufficientInput);
  // 臺北市 has a 中山區 too, with code 104. Getting 203 below shows that the county takes part in the
  // lookup.
  driver::ClickItem(*form.ComboBox2, RowOf(*form.ComboBox2, "中山區"));
  EXPECT_EQ(form.Edit1->Text(), kChoosingData);
  driver::Click(*form.Button1);
  const WindowState first = StateOf(form);
  driver::Click(*form.Button1);
  EXPECT_EQ(StateOf(form), first);
  EXPECT_EQ(first.code, "203");
}

TEST_F(WindowTest, TownBoxRefusingAnItemIsReportedAndTheWindowGoesOn) {
  // Makes the town box refuse items beyond the fifth, which 屏東縣 exceeds.
  driver::LimitList(*form.ComboBox2, 5);
  driver::ClickItem(*form.ComboBox1, RowOf(*form.ComboBox1, "屏東縣"));
  // One message, not one for each town left over: filling stops at the first refusal.
  EXPECT_EQ(errors, std::vector<std::string>{"Unable to insert a line"});
  const std::vector<std::string> pingtung = TownsOf("屏東縣");
  const std::string data(kChoosingData);
  const std::string prompt(postal::texts::kTownPrompt);
  // The five towns added before the refusal stay, and status and prompt are the same as after a
  // complete fill.
  EXPECT_EQ(StateOf(form), (WindowState{data, prompt, {pingtung.begin(), pingtung.begin() + 5}}));
  driver::ClickItem(*form.ComboBox1, RowOf(*form.ComboBox1, "連江縣"));
  EXPECT_EQ(StateOf(form), (WindowState{data, prompt, TownsOf("連江縣")}));
  // Still the one message from before, so the next county was filled without trouble.
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(driver::Shown(form));
}

}  // namespace
