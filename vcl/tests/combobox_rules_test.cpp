// SPDX-License-Identifier: MIT
// The combo box's decisions on a fake peer, without a toolkit: what each of the user's raw actions
// means, what the box then has its peer show, and that the program's own changes raise nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combobox_key_cases.h"
#include "fake_peers.h"
#include "vcl/forms.h"
#include "window_description.h"

namespace {

using Events = std::vector<std::string>;
using enum vcl::Key;

class ComboBoxRulesTest : public testing::Test {
 protected:
  ComboBoxRulesTest() {
    box->OnClick = [this](TObject* sender) { Record("click", sender); };
    box->OnChange = [this](TObject* sender) { Record("change", sender); };
  }

  void Record(const std::string& event, TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(box));
    events.push_back(event + ":" + box->Text());
  }

  void Fill(std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) box->Items.Add(item);
  }

  // The toolkit drops the list, as on a click on the box's button.
  void DropByMouse() {
    peer.dropped = true;
    user.ListDropped();
  }

  // What the peer shows is what the box holds.
  void ExpectShownAsHeld() const {
    EXPECT_EQ(peer.text, box->Text());
    EXPECT_EQ(peer.selection, box->ItemIndex());
    EXPECT_EQ(peer.dropped, box->DroppedDown());
  }

  TForm form{nullptr, driver::kWindowDescription};
  TComboBox* box = vcl::FindControl<TComboBox>(form, "Box");
  fake::ComboBox& peer = fake::PeerOf(*box);
  // The user's raw actions, as the peer reports them.
  vcl::ComboBoxEvents& user = peer.events;
  Events events;
};

class KeyRulesTest : public ComboBoxRulesTest,
                     public testing::WithParamInterface<combobox_keys::Case> {};

TEST_P(KeyRulesTest, PickDropOrCloseAsTheKeySays) {
  const combobox_keys::Case& c = GetParam();
  for (const std::string& item : combobox_keys::kItems) box->Items.Add(item);
  if (c.selected >= 0) user.ItemClicked(c.selected);
  events.clear();
  if (c.dropped) DropByMouse();
  for (const combobox_keys::Press& press : c.keys) user.KeyDown(press.key, press.modifiers);
  EXPECT_EQ(events, c.expected);
  EXPECT_EQ(box->DroppedDown(), c.droppedAfter);
  ExpectShownAsHeld();
}

INSTANTIATE_TEST_SUITE_P(Table, KeyRulesTest, testing::ValuesIn(combobox_keys::Cases()),
                         [](const testing::TestParamInfo<combobox_keys::Case>& info) {
                           return info.param.name;
                         });

TEST_F(ComboBoxRulesTest, ClickOnTheItemShownIsNoPickUnlessTheTextWasEdited) {
  Fill({"臺北市", "基隆市"});
  user.ItemClicked(1);
  user.ItemClicked(1);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
  events.clear();
  user.Edited("基隆市x");
  user.ItemClicked(1);
  EXPECT_EQ(events, (Events{"change:基隆市x", "click:基隆市", "change:基隆市"}));
  ExpectShownAsHeld();
}

TEST_F(ComboBoxRulesTest, ClickOnNoItemIsNoPick) {
  box->SetText("abc");
  // The one empty row of an empty list, or a row the toolkit could not name.
  for (const int row : {0, -1}) user.ItemClicked(row);
  Fill({"臺北市"});
  user.ItemClicked(1);
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(box->Text(), "abc");
  EXPECT_EQ(box->ItemIndex(), -1);
}

TEST_F(ComboBoxRulesTest, EditRaisesOneChangeAndMovesStartFromTheLastPick) {
  Fill({"臺北市", "基隆市", "台北縣"});
  user.ItemClicked(1);
  events.clear();
  user.Edited("x");
  user.KeyDown(Down, {});
  EXPECT_EQ(events, (Events{"change:x", "click:台北縣", "change:台北縣"}));
}

TEST_F(ComboBoxRulesTest, ProgramChangesRaiseNothingAndShowOnlyTheTextSet) {
  Fill({"中正區", "大同區"});
  user.ItemClicked(1);
  events.clear();
  peer.textsShown.clear();
  box->SetText("請選擇城鎮");
  box->SetText("請選擇城鎮");
  box->Items.Clear();
  Fill({"東沙", "南沙"});
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(peer.textsShown, Events{"請選擇城鎮"});
  EXPECT_EQ(box->ItemIndex(), -1);
  EXPECT_EQ(peer.items, (Events{"東沙", "南沙"}));
  ExpectShownAsHeld();
}

// Screen readers hear a pick as the box's new value: each pick once, whether by a key or a click;
// never the program's text, an edit, a drop or a close, nor a pick of the text already shown.
TEST_F(ComboBoxRulesTest, OnlyPicksAreShownAsTheUsersNewValue) {
  Fill({"中正區", "大同區", "中山區"});
  user.KeyDown(Down, {});
  user.KeyDown(Down, {});
  user.Settled();
  user.ItemClicked(2);
  user.ItemClicked(2);
  box->SetText("請選擇城鎮");
  peer.text = "中正";
  user.Edited(peer.text);
  user.KeyDown(F4, {});
  user.KeyDown(Escape, {});
  user.KeyDown(Up, {});  // from 中山區, the item last picked
  peer.text = "中正區";
  user.Edited(peer.text);
  user.KeyDown(Up, {});  // to 中正區, as the box shows already
  EXPECT_EQ(peer.picksShown, (Events{"中正區", "大同區", "中山區", "大同區"}));
}

// Wine's list marks the row under the pointer as its selection, and keeps it after Enter closes the
// list; the box moves on from the item it shows.
TEST_F(ComboBoxRulesTest, AfterAHoverAndEnterDownMovesOnFromTheItemShown) {
  Fill({"宜蘭縣", "新竹市", "台中縣"});
  user.ItemClicked(0);
  events.clear();
  DropByMouse();
  peer.selection = 2;
  user.KeyDown(Enter, {});
  ExpectShownAsHeld();
  user.KeyDown(Down, {});
  EXPECT_EQ(events, (Events{"click:新竹市", "change:新竹市"}));
  ExpectShownAsHeld();
}

// A toolkit may complete the text to an item, or mark another row, while the list is dropped.
TEST_F(ComboBoxRulesTest, ClosedByTheToolkitTheBoxShowsWhatItHolds) {
  Fill({"臺北市", "基隆市", "台北縣"});
  user.Edited("臺北");
  events.clear();
  DropByMouse();
  peer.selection = 0;
  peer.text = "臺北市";
  peer.dropped = false;
  user.ListClosed();
  EXPECT_EQ(box->Text(), "臺北");
  EXPECT_EQ(events, Events{});
  ExpectShownAsHeld();
}

// The toolkit completed the typed text on its own, and told nobody (Wine's box does, on a release
// of the mouse after the drop): the text comes back, the caret at its end as after typing.
TEST_F(ComboBoxRulesTest, CompletedByTheToolkitTheTextComesBack) {
  Fill({"臺北市", "基隆市"});
  user.Edited("臺北");
  events.clear();
  peer.text = "臺北市";
  peer.textsShown.clear();
  user.Settled();
  EXPECT_EQ(peer.textsShown, std::vector<std::string>{"臺北"});
  EXPECT_EQ(peer.caret, vcl::Caret::AtEnd);
  EXPECT_EQ(events, Events{});
  user.Settled();
  EXPECT_EQ(peer.textsShown, std::vector<std::string>{"臺北"}) << "settled as held, shown again";
}

// The toolkit selected a picked item's text on its own: the caret goes back to the text's end,
// once; later it is the user's.
TEST_F(ComboBoxRulesTest, SelectedByTheToolkitAPickHasTheCaretAtItsEnd) {
  Fill({"臺北市", "基隆市"});
  user.ItemClicked(1);
  peer.caret = vcl::Caret::AtStart;
  user.Settled();
  EXPECT_EQ(peer.caret, vcl::Caret::AtEnd);
  peer.caret = vcl::Caret::AtStart;
  user.Settled();
  EXPECT_EQ(peer.caret, vcl::Caret::AtStart);
}

// Over the closed box the toolkit's wheel would pick an item the user did not choose; over the
// dropped list it scrolls the list.
TEST_F(ComboBoxRulesTest, TheWheelGoesOnToTheToolkitOverTheDroppedListOnly) {
  Fill({"臺北市", "基隆市"});
  EXPECT_FALSE(user.WheelTurned());
  DropByMouse();
  EXPECT_TRUE(user.WheelTurned());
  EXPECT_EQ(events, Events{});
}

// Enter presses the focused button once, however long it is held; a toolkit's click too.
TEST(ButtonRulesTest, EnterPressesOnceAndAClickOnce) {
  const TForm form{nullptr, driver::kWindowDescription};
  auto* button = vcl::FindControl<TButton>(form, "Button");
  int pressed = 0;
  button->OnClick = [&pressed](TObject*) { ++pressed; };
  vcl::ButtonEvents& user = fake::PeerOf(*button).events;
  user.EnterPressed(false);
  user.EnterPressed(true);
  user.EnterPressed(true);
  EXPECT_EQ(pressed, 1);
  user.Clicked();
  EXPECT_EQ(pressed, 2);
}

struct RowsCase {
  int items;
  int rows;
};

class DroppedRowsTest : public ComboBoxRulesTest, public testing::WithParamInterface<RowsCase> {};

TEST_P(DroppedRowsTest, ARowPerItemOneAtLeastAndEightAtMost) {
  for (int i = 0; i < GetParam().items; ++i) box->Items.Add(std::to_string(i));
  user.KeyDown(F4, {});
  EXPECT_EQ(box->DroppedRows(), GetParam().rows);
  EXPECT_EQ(peer.rows, GetParam().rows);
  EXPECT_TRUE(peer.dropped);
}

INSTANTIATE_TEST_SUITE_P(Counts, DroppedRowsTest,
                         testing::Values(RowsCase{0, 1}, RowsCase{1, 1}, RowsCase{3, 3},
                                         RowsCase{8, 8}, RowsCase{9, 8}, RowsCase{26, 8}),
                         [](const testing::TestParamInfo<RowsCase>& info) {
                           return std::to_string(info.param.items) + "Items";
                         });

TEST_F(ComboBoxRulesTest, ItemsChangedWhileDroppedResizeTheList) {
  Fill({"1", "2"});
  DropByMouse();
  Fill({"3", "4"});
  EXPECT_EQ(peer.rows, 4);
  box->Items.Clear();
  EXPECT_EQ(peer.rows, 1);
}

// A page is the rows the dropped list shows, less the one moved from.
TEST_F(ComboBoxRulesTest, PageMovesByTheRowsShownLessOne) {
  for (int i = 0; i < 26; ++i) box->Items.Add(std::to_string(i));
  user.ItemClicked(0);
  events.clear();
  user.KeyDown(PageDown, {});
  user.KeyDown(PageDown, {});
  user.KeyDown(PageUp, {});
  EXPECT_EQ(events,
            (Events{"click:7", "change:7", "click:14", "change:14", "click:7", "change:7"}));
}

TEST_F(ComboBoxRulesTest, RefusedItemFailsAndTheListKeepsWhatItTook) {
  peer.capacity = 1;
  box->Items.Add("臺北市");
  try {
    box->Items.Add("基隆市");
    ADD_FAILURE() << "no failure";
  } catch (const Exception& failure) {
    EXPECT_STREQ(failure.what(), "Unable to insert a line");
  }
  user.KeyDown(Down, {});
  user.KeyDown(Down, {});
  EXPECT_EQ(events, (Events{"click:臺北市", "change:臺北市"}));
}

TEST_F(ComboBoxRulesTest, FailedClickHandlerSkipsTheChangeOfThatPickOnly) {
  Events reported;
  Application->SetErrorBox(
      [&reported](const std::string&, const std::string& message) { reported.push_back(message); });
  Fill({"臺北市", "基隆市"});
  box->OnClick = [](TObject*) { throw Exception("The handler failed"); };
  user.KeyDown(Down, {});
  user.Edited("x");
  Application->SetErrorBox(nullptr);
  EXPECT_EQ(reported, Events{"The handler failed"});
  EXPECT_EQ(events, Events{"change:x"});
}

}  // namespace
