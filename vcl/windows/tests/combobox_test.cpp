// SPDX-License-Identifier: MIT
// The system's combo box under real input: which actions raise its events, and what the
// program's own changes leave alone.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combobox_key_cases.h"
#include "combobox_paste_cases.h"
#include "input.h"
#include "test_form.h"
#include "vcl/stdctrls.h"

namespace {

using Events = std::vector<std::string>;

// Holds a form with a combo box and a button beside it, whose handlers all write to one list, so
// that a test can compare both the order of the events and the text each handler saw.
class ComboBoxTest : public testing::Test {
 protected:
  // The handlers are set before the form is shown, so whatever showing raises is recorded too. A
  // test that counts events after some preparation clears the list first.
  void SetUp() override {
    box->SetBounds(5, 5, 120, 24);
    button->SetBounds(150, 5, 60, 24);
    box->OnClick = [this](TObject* sender) { Record("click", sender); };
    box->OnChange = [this](TObject* sender) { Record("change", sender); };
    button->OnClick = [this](TObject*) { events.push_back("button"); };
    form.Show(*box);
  }

  // A list left dropped by a failed or finished test is closed while the box still exists. It is
  // done by message, so it needs neither the focus nor a key.
  void TearDown() override {
    if (box->DroppedDown()) SendMessageW(box->Handle(), CB_SHOWDROPDOWN, FALSE, 0);
  }

  // Keeps the text as it is while the handler runs, not as it is at the test's end: a pick of 基隆市
  // gives "click:基隆市", and gives it only if the box already holds the new text.
  void Record(const std::string& event, TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(box));
    events.push_back(event + ":" + box->Text());
  }

  // The items keep the table's order, so a test may name a row by number: row 0 is 臺北市 and row 1
  // is 基隆市.
  void Fill() {
    for (const std::string& item : combobox_keys::kItems) box->Items.Add(item);
  }

  // Asks the system's control and not the TComboBox. With no item selected the answer is CB_ERR,
  // which is -1.
  int Selected() const { return int(SendMessageW(box->Handle(), CB_GETCURSEL, 0, 0)); }

  // Members are initialised in the order they are declared, so the form must stay above the two
  // controls it creates.
  TestForm form;
  TComboBox* box = form.Create<TComboBox>();
  TButton* button = form.Create<TButton>();
  Events events;
};

class KeysTest : public ComboBoxTest, public testing::WithParamInterface<combobox_keys::Case> {};

// The codes SendInput needs for the shared key names. Other leaves the switch and becomes the
// letter A, a key that types.
WORD VirtualKey(vcl::Key key) {
  using enum vcl::Key;
  switch (key) {
    case Up:
      return VK_UP;
    case Down:
      return VK_DOWN;
    case PageUp:
      return VK_PRIOR;
    case PageDown:
      return VK_NEXT;
    case Home:
      return VK_HOME;
    case End:
      return VK_END;
    case F4:
      return VK_F4;
    case Enter:
      return VK_RETURN;
    case Escape:
      return VK_ESCAPE;
    case Tab:
      return VK_TAB;
    case Other:
      break;
  }
  return 'A';
}

void Press(const combobox_keys::Press& press) {
  const vcl::Modifiers& held = press.modifiers;
  // One modifier at most is held: Alt goes before Ctrl and Ctrl before Shift, so a case with both
  // Ctrl and Shift would press Ctrl alone. Zero means none.
  const WORD modifier = held.alt ? VK_MENU : held.ctrl ? VK_CONTROL : held.shift ? VK_SHIFT : 0;
  input::Press(VirtualKey(press.key), modifier);
}

// The focus of a combo box with an edit field lies in that child window, so the box's own handle
// is not enough to compare.
bool HasFocus(const TControl& control) {
  const HWND focus = GetFocus();
  return focus == control.Handle() || IsChild(control.Handle(), focus);
}

TEST_P(KeysTest, PickDropOrCloseAsTheKeySays) {
  const combobox_keys::Case& c = GetParam();
  Fill();
  // A negative number leaves the box with no item picked. The pick comes before the events are
  // cleared, so only what the drop and the keys raise is compared.
  if (c.selected >= 0) input::ClickItem(*box, c.selected);
  events.clear();
  if (c.dropped) input::Drop(*box);
  // Stops the case here if the list is not in the wanted state, as the same keys do other things
  // to a closed list than to a dropped one.
  ASSERT_EQ(box->DroppedDown(), c.dropped);
  for (const combobox_keys::Press& press : c.keys) Press(press);
  EXPECT_EQ(events, c.expected);
  EXPECT_EQ(box->DroppedDown(), c.droppedAfter);
  EXPECT_EQ(HasFocus(*box), c.focusedAfter);
  EXPECT_EQ(IsWindowVisible(form.Handle()) != FALSE, c.shownAfter);
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, KeysTest, testing::ValuesIn(combobox_keys::Cases()),
                         [](const testing::TestParamInfo<combobox_keys::Case>& info) {
                           return info.param.name;
                         });

// Clearing, filling and setting the text from the program are no user's edits. The text is set
// twice because setting an equal text must be as silent as setting a new one.
TEST_F(ComboBoxTest, ProgramChangesKeepTheTextAndRaiseNothing) {
  input::Type(L"ab");
  events.clear();
  box->Items.Clear();
  Fill();
  EXPECT_EQ(box->Text(), "ab");
  EXPECT_EQ(Selected(), CB_ERR);
  box->Items.Clear();
  EXPECT_EQ(box->Text(), "ab");
  box->SetText("請選擇城鎮");
  box->SetText("請選擇城鎮");
  box->Items.Add("中正區");
  EXPECT_EQ(box->Text(), "請選擇城鎮");
  EXPECT_EQ(events, Events{});
}

TEST_F(ComboBoxTest, PickByMouseRaisesClickThenChangeWithThePickedText) {
  Fill();
  input::ClickItem(*box, 1);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
  EXPECT_FALSE(box->DroppedDown());
}

// The second pick of row 1 finds its text already shown and raises nothing. After x is typed the
// box shows 基隆市x, so the same row is a pick again and brings the item's text back.
TEST_F(ComboBoxTest, ClickOnTheShownItemIsAPickOnlyWhereTheTextDiffersFromIt) {
  Fill();
  input::ClickItem(*box, 1);
  events.clear();
  input::ClickItem(*box, 1);
  EXPECT_EQ(events, Events{});
  // Puts the caret after the text and drops any selection; with the text selected, x would replace
  // it.
  input::Press(VK_END);
  input::Type(L"x");
  input::ClickItem(*box, 1);
  EXPECT_EQ(events, (Events{"change:基隆市x", "click:基隆市", "change:基隆市"}));
}

class PasteTest : public ComboBoxTest, public testing::WithParamInterface<combobox_paste::Case> {};

// The caret goes left before the events are cleared, so a paste into the middle of a text can be
// tried too. However many characters are pasted, one change with the final text is expected.
TEST_P(PasteTest, IsOneEditAndTheBoxHoldsWhatItShows) {
  const combobox_paste::Case& c = GetParam();
  input::Type(Utf16(c.typed));
  for (int i = 0; i < c.left; ++i) input::Press(VK_LEFT);
  events.clear();
  input::Copy(Utf16(c.pasted));
  input::Press('V', VK_CONTROL);
  EXPECT_EQ(box->Text(), c.expected);
  EXPECT_EQ(events, Events{"change:" + c.expected});
}

INSTANTIATE_TEST_SUITE_P(Table, PasteTest, testing::ValuesIn(combobox_paste::Cases()),
                         [](const testing::TestParamInfo<combobox_paste::Case>& info) {
                           return info.param.name;
                         });

TEST_F(ComboBoxTest, WheelOverTheClosedBoxPicksNothingAndTakesNoFocus) {
  Fill();
  SetFocus(button->Handle());
  input::Wheel(*box);
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(Selected(), CB_ERR);
  EXPECT_EQ(GetFocus(), button->Handle());
  // The second half repeats the wheel with the focus on the box, where the system's own box would
  // move its selection. The focus change is let through first, so that the wheel finds it done.
  SetFocus(box->Handle());
  input::Settle();
  input::Wheel(*box);
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(Selected(), CB_ERR);
}

// The system may complete a typed text to an item when its list drops; the box keeps what was
// typed, so that the handlers and the user see the same text.
TEST_F(ComboBoxTest, DroppingAfterTypingKeepsTheTypedTextAndCaret) {
  Fill();
  input::Type(L"臺北");
  events.clear();
  input::Drop(*box);
  EXPECT_EQ(box->Text(), "臺北") << "after the drop";
  input::Press(VK_ESCAPE);
  EXPECT_EQ(box->Text(), "臺北") << "after the close";
  // Opens and closes the list once more by key. The x typed next shows where the caret is: it
  // comes after 臺北 only if neither drop selected the text or moved the caret.
  input::Press(VK_F4);
  input::Press(VK_F4);
  input::Type(L"x");
  EXPECT_EQ(box->Text(), "臺北x");
  EXPECT_EQ(events, Events{"change:臺北x"});
}

// Row 0 is picked and the pointer then rests on row 2. Enter closes the list with row 0 kept, and
// Down must go on from there to row 1, not from the row under the pointer.
TEST_F(ComboBoxTest, RowUnderThePointerIsNoStartingPointOnceTheListCloses) {
  Fill();
  input::ClickItem(*box, 0);
  events.clear();
  input::Drop(*box);
  input::MoveTo(input::ItemPlace(*box, 2));
  input::Press(VK_RETURN);
  EXPECT_EQ(box->Text(), "臺北市");
  EXPECT_EQ(Selected(), 0);
  input::Press(VK_DOWN);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
}

TEST_F(ComboBoxTest, DroppedListHasARowPerItemAndOneEmptyRowWhenEmpty) {
  // Opens the list, measures its window with the border, and closes it again, so each call starts
  // from a closed list.
  const auto droppedHeight = [this] {
    input::Press(VK_F4);
    EXPECT_TRUE(box->DroppedDown());
    COMBOBOXINFO info{};
    // GetComboBoxInfo fails unless the size is filled in first.
    info.cbSize = sizeof info;
    GetComboBoxInfo(box->Handle(), &info);
    RECT list;
    GetWindowRect(info.hwndList, &list);
    input::Press(VK_ESCAPE);
    return list.bottom - list.top;
  };
  const auto row = int(SendMessageW(box->Handle(), CB_GETITEMHEIGHT, 0, 0));
  const int empty = droppedHeight();
  EXPECT_GE(empty, row);
  EXPECT_LT(empty, 2 * row);
  box->Items.Add("臺北市");
  const int one = droppedHeight();
  EXPECT_LT(one, 2 * row);
  box->Items.Add("基隆市");
  EXPECT_EQ(droppedHeight(), one + row);
  // Makes twelve items in all, but the list stops growing at eight rows: the height with one item
  // and seven rows more.
  for (int i = 0; i < 10; ++i) box->Items.Add("台北縣");
  EXPECT_EQ(droppedHeight(), one + 7 * row);
}

// The text goes 臺, 臺北, 臺, 臺x, x, 市x, 市. Home and Shift+End only move the caret or select, so nine
// actions that follow the filling leave seven changes.
TEST_F(ComboBoxTest, EachEditRaisesOneChangeWithTheEditedText) {
  Fill();
  input::Type(L"臺北");
  input::Press(VK_BACK);
  input::Type(L"x");
  input::Press(VK_HOME);
  input::Press(VK_DELETE);
  input::Copy(L"市");
  input::Press('V', VK_CONTROL);
  input::Press(VK_END, VK_SHIFT);
  input::Press('X', VK_CONTROL);
  EXPECT_EQ(events, (Events{"change:臺", "change:臺北", "change:臺", "change:臺x", "change:x",
                            "change:市x", "change:市"}));
}

struct DroppedTyping {
  std::string name;
  std::wstring typed;
  std::string expected;
};

// Without this, a failed case would be printed as the bytes of its struct.
void PrintTo(const DroppedTyping& c, std::ostream* os) { *os << c.name; }

class DroppedTypingTest : public ComboBoxTest, public testing::WithParamInterface<DroppedTyping> {};

// Wine's ntdll exports this function and Windows' does not.
bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

TEST_P(DroppedTypingTest, IsAnEditWithOneChangeAndTheListStaysDropped) {
  // Only a text wholly of the letters a to z runs under Wine: x is tried there and 市 is skipped.
  if (UnderWine() &&
      GetParam().typed.find_first_not_of(L"abcdefghijklmnopqrstuvwxyz") != std::wstring::npos)
    GTEST_SKIP() << "Wine delivers a Chinese character typed into a dropped list twice; "
                    "Windows once";
  Fill();
  input::Type(L"臺北");
  events.clear();
  input::Press(VK_DOWN, VK_MENU);
  ASSERT_TRUE(box->DroppedDown());
  EXPECT_EQ(box->Text(), "臺北") << "dropping changed the text";
  // Puts the character after 臺北 even if dropping the list selected the text.
  input::Press(VK_END);
  input::Type(GetParam().typed);
  EXPECT_EQ(events, Events{GetParam().expected});
  EXPECT_TRUE(box->DroppedDown());
}

INSTANTIATE_TEST_SUITE_P(Characters, DroppedTypingTest,
                         testing::Values(DroppedTyping{"Latin", L"x", "change:臺北x"},
                                         DroppedTyping{"Chinese", L"市", "change:臺北市"}),
                         [](const testing::TestParamInfo<DroppedTyping>& info) {
                           return info.param.name;
                         });

// Each Down raises click, then change, whose handler records the text and throws. The second Down
// must raise both again, and each failure must reach the error box once.
TEST_F(ComboBoxTest, AFailedHandlerIsReportedAndTheBoxGoesOn) {
  std::vector<std::string> reported;
  Application->SetErrorBox(
      [&reported](const std::string&, const std::string& message) { reported.push_back(message); });
  Fill();
  box->OnChange = [this](TObject*) {
    events.push_back(box->Text());
    throw Exception("The handler failed");
  };
  input::Press(VK_DOWN);
  input::Press(VK_DOWN);
  // The error box writes to a local list, so it must be taken away before the test returns.
  Application->SetErrorBox(nullptr);
  EXPECT_EQ(reported, (Events{"The handler failed", "The handler failed"}));
  EXPECT_EQ(events, (Events{"click:臺北市", "臺北市", "click:基隆市", "基隆市"}));
}

// The list refuses an item as the system does when it runs out of room.
LRESULT CALLBACK Refusing(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
  if (message == CB_ADDSTRING) return CB_ERRSPACE;
  return DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(ComboBoxTest, RefusedItemFailsWithUnableToInsertALine) {
  // The procedure and the number 1 together identify the subclass, so the removal below must give
  // the same two.
  SetWindowSubclass(box->Handle(), Refusing, 1, 0);
  try {
    box->Items.Add("臺北市");
    // Reached only if Add returned without throwing.
    ADD_FAILURE() << "no failure";
  } catch (const Exception& failure) {
    EXPECT_STREQ(failure.what(), "Unable to insert a line");
  }
  RemoveWindowSubclass(box->Handle(), Refusing, 1);
}

}  // namespace
