// SPDX-License-Identifier: MIT
// The combo box's rules under real input, the same on every backend: which actions raise its
// events, and what the program's own changes leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combobox_key_cases.h"
#include "combobox_paste_cases.h"
#include "driver.h"

namespace {

using Events = std::vector<std::string>;
using enum vcl::Key;

// Drives a window with a real box and button through the backend's driver, and logs each event
// that the controls raise as a string. A test sets its scene, clears the log, acts, and then
// compares three things: the log, what the box holds, and what the driver reads back from the
// platform. The clear matters, because typing and clicking in the set-up raise events of their
// own. The parameterized fixtures below derive from this one, so its log and its closing check
// apply to them too. Gtest builds a new fixture for each test, so no text, list or event carries
// over.
class ComboBoxTest : public testing::Test {
 protected:
  // The handlers share one log, so it shows the order of events across the box and the button as
  // well as their number. A press of the button is logged without a text.
  void SetUp() override {
    box->OnClick = [this](TObject* sender) { Record("click", sender); };
    box->OnChange = [this](TObject* sender) { Record("change", sender); };
    button->OnClick = [this](TObject*) { events.push_back("button"); };
  }

  // Whatever happened, the platform shows the text that the box holds.
  void TearDown() override {
    // Gtest runs this after a body that ended early too, by a failed ASSERT or a skip, so the text
    // must agree at whatever point the test stopped.
    EXPECT_EQ(box->Peer().Text(), box->Text()) << "shown and held differ";
  }

  // The text is read while the handler runs. An entry "click:基隆市" therefore shows that the box
  // held the picked text before OnClick was raised, not just afterwards.
  void Record(const std::string& event, TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(box));
    events.push_back(event + ":" + box->Text());
  }

  // Adds to the items already there; a test that wants another list clears the old one first.
  void Fill(std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) box->Items.Add(item);
  }

  // The window must be declared before the two pointers: members are initialized in the order of
  // declaration, and both pointers are read from it.
  driver::Window window;
  TComboBox* box = window.box;
  TButton* button = window.button;
  Events events;
};

// The text "ab" is no item, and the list is cleared both while empty and while filled. Neither may
// touch the text or select a row. The same text is then set twice, and the repeat must raise
// nothing either.
TEST_F(ComboBoxTest, ProgramChangesKeepTheTextAndRaiseNothing) {
  driver::Type(*box, "ab");
  events.clear();
  box->Items.Clear();
  Fill({"臺北市", "基隆市"});
  EXPECT_EQ(box->Text(), "ab");
  EXPECT_EQ(driver::Selected(*box), -1);
  box->Items.Clear();
  EXPECT_EQ(box->Text(), "ab");
  EXPECT_EQ(driver::Count(*box), 0);
  box->SetText("請選擇城鎮");
  box->SetText("請選擇城鎮");
  Fill({"中正區"});
  EXPECT_EQ(box->Text(), "請選擇城鎮");
  EXPECT_EQ(driver::Selected(*box), -1);
  EXPECT_EQ(events, Events{});
}

// A screen reader hears of every text the box shows; the program's changes to its list show none.
TEST_F(ComboBoxTest, RefillingThePickedListShowsOnlyTheTextSet) {
  // The list is cleared while 大同區 is picked, the case in which a platform's box might blank its
  // text or show another item. The one text expected is the one set, so neither the clear nor the
  // three adds may show anything, not even the same text again.
  Fill({"中正區", "大同區"});
  driver::ClickItem(*box, 1);
  const std::vector<std::string> shown = driver::TextsShownWhile(*box, [this] {
    box->SetText("請選擇城鎮");
    box->Items.Clear();
    Fill({"東沙", "南沙", "釣魚台"});
  });
  EXPECT_EQ(shown, std::vector<std::string>{"請選擇城鎮"});
  EXPECT_EQ(driver::Selected(*box), -1);
}

// An empty text is a value like any other: the first item added must not be shown or selected to
// fill it.
TEST_F(ComboBoxTest, FillingAnEmptyTextLeavesItEmpty) {
  box->SetText("");
  Fill({"臺北市"});
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(driver::Selected(*box), -1);
}

// Where the caret and the selection stand after the box shows another text: a text the program
// writes starts at its beginning, as in the system's edit field; a picked item's text has the
// caret at its end, as after typing it. Nothing is selected.
struct CaretCase {
  std::string name;
  // Gets the button as well as the box, so that a case can move the focus away from the box before
  // it acts.
  std::function<void(TComboBox&, TButton&)> action;
  // Counted in characters from the start of the text, not in bytes: after 臺北市 the caret stands at
  // 3.
  int caret;
  std::string selected;
};

// Gtest finds this by the type of its argument and prints the case's name in its messages, rather
// than the raw bytes of the struct.
void PrintTo(const CaretCase& c, std::ostream* os) { *os << c.name; }

class CaretTest : public ComboBoxTest, public testing::WithParamInterface<CaretCase> {};

// Six letters are typed and the caret is moved left twice, so it starts at 4. That differs from
// the start of the text (0), from the end of a picked item (3) and from the end of the typed text
// (6), so each outcome can be told from a caret that was left alone.
TEST_P(CaretTest, StandsWhereTheSystemsBoxHasIt) {
  Fill({"臺北市", "基隆市"});
  driver::Type(*box, "abcdef");
  driver::Press(*box, driver::EditKey::Left);
  driver::Press(*box, driver::EditKey::Left);
  GetParam().action(*box, *button);
  EXPECT_EQ(driver::Caret(*box), GetParam().caret);
  EXPECT_EQ(driver::SelectedText(*box), GetParam().selected);
}

// The last argument makes the case's name part of the test's name. Gtest accepts only letters,
// digits and underscores there, and each name once in a suite.
INSTANTIATE_TEST_SUITE_P(
    Changes, CaretTest,
    testing::Values(CaretCase{"ProgramWritesAText",
                              [](TComboBox& b, TButton&) { b.SetText("請選擇城鎮"); }, 0, ""},
                    CaretCase{"ProgramWritesTheBoxItDoesNotFocus",
                              [](TComboBox& b, TButton& other) {
                                // With the focus on the button, the case checks that the caret
                                // rule holds for a box that does not have the keyboard.
                                driver::Focus(other);
                                b.SetText("請選擇城鎮");
                              },
                              0, ""},
                    // Writing the text the box already shows changes nothing, the caret included.
                    CaretCase{"ProgramWritesTheTextShown",
                              [](TComboBox& b, TButton&) { b.SetText("abcdef"); }, 4, ""},
                    CaretCase{"PickWithAKey",
                              [](TComboBox& b, TButton&) { driver::Press(b, Down); }, 3, ""},
                    CaretCase{"PickWithAKeyInTheDroppedList",
                              [](TComboBox& b, TButton&) {
                                // Nothing is selected at first, since "abcdef" was typed: the
                                // first Down picks 臺北市 and the second 基隆市. The caret is read with
                                // the list still dropped.
                                driver::ClickArrow(b);
                                driver::Press(b, Down);
                                driver::Press(b, Down);
                              },
                              3, ""},
                    CaretCase{"PickWithTheMouse",
                              [](TComboBox& b, TButton&) { driver::ClickItem(b, 1); }, 3, ""}),
    [](const testing::TestParamInfo<CaretCase>& info) { return info.param.name; });

// Both entries carry the new text, so the box takes the text over before it raises the first
// event. The click also closes the list.
TEST_F(ComboBoxTest, PickByMouseRaisesClickThenChangeWithThePickedText) {
  Fill({"臺北市", "基隆市", "台北縣"});
  driver::ClickItem(*box, 1);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
  EXPECT_FALSE(driver::Dropped(*box));
}

// Whether a click is a pick depends on the text, not on the row alone. The second click finds 基隆市
// already shown and raises nothing; after the edit to 基隆市x the same row is a pick again and
// restores the item's text.
TEST_F(ComboBoxTest, ClickOnTheSelectedItemIsAPickOnlyWhereTheTextDiffersFromIt) {
  Fill({"臺北市", "基隆市"});
  driver::ClickItem(*box, 1);
  events.clear();
  driver::ClickItem(*box, 1);
  EXPECT_EQ(events, Events{});
  // Puts the caret behind the text whatever the click before left, so that the x is appended.
  driver::Press(*box, End);
  driver::Type(*box, "x");
  driver::ClickItem(*box, 1);
  EXPECT_EQ(events, (Events{"change:基隆市x", "click:基隆市", "change:基隆市"}));
  EXPECT_EQ(box->Text(), "基隆市");
}

// Each key, as the one table of cases has it.
class KeysTest : public ComboBoxTest, public testing::WithParamInterface<combobox_keys::Case> {};

// The same table runs on the fake peer in KeyRulesTest. A case that fails here but passes there
// points to the backend or its driver rather than to the box's own rules.
TEST_P(KeysTest, PickDropOrCloseAsTheKeySays) {
  const combobox_keys::Case& c = GetParam();
  for (const std::string& item : combobox_keys::kItems) box->Items.Add(item);
  // With -1 nothing is clicked, and the keys start from a box without a selection.
  if (c.selected >= 0) driver::ClickItem(*box, c.selected);
  events.clear();
  // The log is cleared before the drop and not after it, so the drop itself must raise nothing.
  // The ASSERT then stops the test if the list is not as the case wants it, since the same key
  // means something else in a closed box.
  if (c.dropped) driver::ClickArrow(*box);
  ASSERT_EQ(driver::Dropped(*box), c.dropped);
  // The keys are pressed inside the call, so that a menu opened by one of them is noticed while
  // they run.
  const bool menuOpened = driver::OpensEditMenu([this, &c] {
    for (const combobox_keys::Press& press : c.keys)
      driver::Press(*box, press.key, press.modifiers);
  });
  EXPECT_EQ(menuOpened, c.menuOpened);
  EXPECT_EQ(events, c.expected);
  EXPECT_EQ(driver::Dropped(*box), c.droppedAfter);
  EXPECT_EQ(driver::HasFocus(*box), c.focusedAfter);
  EXPECT_EQ(window.Shown(), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(Table, KeysTest, testing::ValuesIn(combobox_keys::Cases()),
                         [](const testing::TestParamInfo<combobox_keys::Case>& info) {
                           return info.param.name;
                         });

// The ways a dropped list is closed without a pick.
struct CloseWay {
  std::string name;
  // Gets the button too, for the way that clicks outside the box.
  std::function<void(TComboBox&, TButton&)> close;
};

void PrintTo(const CloseWay& c, std::ostream* os) { *os << c.name; }

class ClosingTheListTest : public ComboBoxTest, public testing::WithParamInterface<CloseWay> {};

// The text "abc" matches no item, so a pick made by the closing would show in the text, the
// selection and the log. The log also holds the button's presses, so a closing click that pressed
// it would fail here.
TEST_P(ClosingTheListTest, RaisesNothingWithoutAMoveOfTheSelection) {
  Fill({"臺北市", "基隆市"});
  box->SetText("abc");
  driver::ClickArrow(*box);
  GetParam().close(*box, *button);
  EXPECT_FALSE(driver::Dropped(*box));
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(box->Text(), "abc");
  EXPECT_EQ(driver::Selected(*box), -1);
}

// Each Down in the dropped list is a pick at once: from nothing to 臺北市, then to 基隆市. Closing has
// nothing left to confirm, and nothing to take back: Escape keeps the second pick just as Enter
// does.
TEST_P(ClosingTheListTest, KeepsThePicksMadeInItAndRaisesNothingMore) {
  Fill({"臺北市", "基隆市", "台北縣"});
  driver::ClickArrow(*box);
  driver::Press(*box, Down);
  driver::Press(*box, Down);
  GetParam().close(*box, *button);
  EXPECT_FALSE(driver::Dropped(*box));
  EXPECT_EQ(events, (Events{"click:臺北市", "change:臺北市", "click:基隆市", "change:基隆市"}));
  EXPECT_EQ(box->Text(), "基隆市");
  EXPECT_EQ(driver::Selected(*box), 1);
}

// However the list closed, the window's next input is the user's: no menu took the keyboard or
// the mouse meanwhile.
TEST_P(ClosingTheListTest, LeavesTheNextClickToTheWindow) {
  // The log is cleared after the close, so its one entry comes from the click on the button. If
  // something still held the mouse, that click would be lost and the log would stay empty.
  Fill({"臺北市", "基隆市"});
  driver::ClickArrow(*box);
  driver::Press(*box, Down);
  GetParam().close(*box, *button);
  events.clear();
  driver::Click(*button);
  EXPECT_EQ(events, Events{"button"});
}

// The key and its modifiers are captured by value, because the function runs long after this call
// has returned.
CloseWay ByKey(std::string name, vcl::Key key, vcl::Modifiers held = {}) {
  return {std::move(name), [key, held](TComboBox& b, TButton&) { driver::Press(b, key, held); }};
}

// Each of the seven ways runs through all three tests above, so a new way needs one more row here
// and no new test.
INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheListTest,
    testing::Values(ByKey("Enter", Enter), ByKey("F4", F4), ByKey("AltUp", Up, {.alt = true}),
                    ByKey("AltDown", Down, {.alt = true}), ByKey("Escape", Escape),
                    CloseWay{
                        "ClickOutside",
                        [](TComboBox& b, TButton& outside) { driver::ClickOutside(b, outside); }},
                    CloseWay{"ArrowButton", [](TComboBox& b, TButton&) { driver::ClickArrow(b); }}),
    [](const testing::TestParamInfo<CloseWay>& info) { return info.param.name; });

class PasteTest : public ComboBoxTest, public testing::WithParamInterface<combobox_paste::Case> {};

// For "LinesPastedInTheMiddle", 臺市 is typed and one Left puts the caret between the two
// characters. Of the paste only 北 goes in, which gives 臺北市 and one change.
TEST_P(PasteTest, IsOneEditOrNoneAndTheBoxHoldsWhatItShows) {
  const combobox_paste::Case& c = GetParam();
  driver::Type(*box, c.typed);
  for (int i = 0; i < c.left; ++i) driver::Press(*box, driver::EditKey::Left);
  events.clear();
  driver::Paste(*box, c.pasted);
  EXPECT_EQ(box->Text(), c.expected);
  // The whole log is compared, so a paste that arrived as several edits would fail even if the
  // final text were right.
  EXPECT_EQ(events, c.changes ? Events{"change:" + c.expected} : Events{});
}

INSTANTIATE_TEST_SUITE_P(Table, PasteTest, testing::ValuesIn(combobox_paste::Cases()),
                         [](const testing::TestParamInfo<combobox_paste::Case>& info) {
                           return info.param.name;
                         });

TEST_F(ComboBoxTest, EachEditRaisesOneChangeWithTheEditedText) {
  // A toolkit might complete "臺" to "臺北市" from the list.
  Fill({"臺北市", "臺東", "基隆市"});
  // Typing raises a change for each character, here 臺 and then 臺北, not one for the whole call.
  driver::Type(*box, "臺北");
  driver::Press(*box, driver::EditKey::Backspace);
  driver::Type(*box, "x");
  // Home moves the caret and raises nothing. Delete then removes 臺 from 臺x, and the paste goes in
  // before the x.
  driver::Press(*box, Home);
  driver::Press(*box, driver::EditKey::Delete);
  driver::Paste(*box, "市");
  // The caret stands behind the pasted 市, so this selects just the x, and the cut leaves 市.
  // Selecting is no edit and adds nothing to the log.
  driver::Press(*box, driver::EditKey::SelectToEnd);
  driver::Press(*box, driver::EditKey::Cut);
  EXPECT_EQ(events, (Events{"change:臺", "change:臺北", "change:臺", "change:臺x", "change:x",
                            "change:市x", "change:市"}));
  // Typed and pasted texts never become items: the list still has the three it was filled with.
  EXPECT_EQ(driver::Count(*box), 3);
}

// The edit field keeps the keyboard while the list is dropped.
struct DroppedEdit {
  std::string name;
  std::function<void(TComboBox&)> edit;
  Events expected;
  bool chinese = false;  // whether the edit types Chinese
};

void PrintTo(const DroppedEdit& c, std::ostream* os) { *os << c.name; }

class DroppedEditTest : public ComboBoxTest, public testing::WithParamInterface<DroppedEdit> {};

TEST_P(DroppedEditTest, IsAnEditWithOneChangeAndNoPick) {
  // A null answer means that the backend can show this. Otherwise only the cases that type Chinese
  // are skipped, and the others still run.
  if (const char* why = driver::CannotShow(driver::Limit::ChineseTypedIntoADroppedList);
      why != nullptr && GetParam().chinese)
    GTEST_SKIP() << why;
  Fill({"臺北市", "基隆市"});
  driver::Type(*box, "臺北");
  events.clear();
  // The typed 臺北 begins the item 臺北市, so a toolkit that completes on a drop would change the text
  // here. The two checks that follow catch this before the edit could hide it.
  driver::Press(*box, Down, {.alt = true});
  ASSERT_TRUE(driver::Dropped(*box));
  EXPECT_EQ(box->Text(), "臺北") << "dropping changed the text";
  GetParam().edit(*box);
  EXPECT_EQ(events, GetParam().expected);
  EXPECT_TRUE(driver::Dropped(*box));
  // The list may highlight the item that the text begins, but no pick is made.
  const std::string edited = box->Text();
  // Escape closes the list after the edit. The text, the selection and the log must stay as they
  // were, even if the list had highlighted a matching row.
  driver::Press(*box, Escape);
  EXPECT_EQ(box->Text(), edited);
  EXPECT_EQ(driver::Selected(*box), -1);
  EXPECT_EQ(events, GetParam().expected);
}

// The edits start from 臺北 with the caret at its end. Home therefore has to reach the edit field
// through the dropped list, or the Delete after it would not leave 北.
INSTANTIATE_TEST_SUITE_P(
    Edits, DroppedEditTest,
    testing::Values(
        DroppedEdit{"Typing", [](TComboBox& b) { driver::Type(b, "市"); }, {"change:臺北市"}, true},
        DroppedEdit{"TypingLatin", [](TComboBox& b) { driver::Type(b, "x"); }, {"change:臺北x"}},
        DroppedEdit{"Backspace",
                    [](TComboBox& b) { driver::Press(b, driver::EditKey::Backspace); },
                    {"change:臺"}},
        DroppedEdit{"HomeThenDelete",
                    [](TComboBox& b) {
                      driver::Press(b, Home);
                      driver::Press(b, driver::EditKey::Delete);
                    },
                    {"change:北"}},
        DroppedEdit{"Paste", [](TComboBox& b) { driver::Paste(b, "市"); }, {"change:臺北市"}}),
    [](const testing::TestParamInfo<DroppedEdit>& info) { return info.param.name; });

// An input method's composition, over the caret or a selection: no edit until it is committed,
// then one; ended with nothing, it leaves the text and the selection as they were. ibus ends each
// composition with nothing just before it commits. A paste while the composition is shown is an
// edit at once, and the commit follows it.
enum class Ending { Committed, Cancelled, CancelledThenCommitted };

struct Composition {
  std::string name;
  bool overSelection;
  std::string pasted;  // while the composition is shown, where not empty
  Ending ending;       // the commit is "市"
  std::string expected;
  // Not empty only where a composition over the selection is cancelled with nothing pasted; a
  // commit or a paste replaces the selected text and leaves nothing selected.
  std::string selectedAfter;
  Events events;
};

void PrintTo(const Composition& c, std::ostream* os) { *os << c.name; }

class CompositionTest : public ComboBoxTest, public testing::WithParamInterface<Composition> {};

// In the last row of the table 臺北 is selected and 基隆 pasted over it, which is the first change.
// The composition ends with nothing, and 市 is committed behind the paste as the second change,
// giving 基隆市.
TEST_P(CompositionTest, IsOneEditOnceCommittedAndNoneBefore) {
  const Composition& c = GetParam();
  // Only a commit that directly follows the paste needs this ability of the backend. With a cancel
  // between the two, the case runs everywhere.
  if (!c.pasted.empty() && c.ending == Ending::Committed) {
    if (const char* why = driver::CannotShow(driver::Limit::CommitRightAfterAPasteIntoAComposition))
      GTEST_SKIP() << why;
  }
  driver::Type(*box, "臺北");
  if (c.overSelection) driver::Press(*box, driver::EditKey::SelectAll);
  events.clear();
  // Two steps of one composition, as when the user types on. Both must leave the box's text and
  // the log alone, which is checked before anything ends the composition.
  driver::Compose(*box, "ㄕ");
  driver::Compose(*box, "ㄕˋ");
  EXPECT_EQ(box->Text(), "臺北") << "the composition changed the box's text";
  EXPECT_EQ(events, Events{}) << "the composition was an edit";
  if (!c.pasted.empty()) driver::Paste(*box, c.pasted);
  // The two conditions cover the three endings: Committed skips the cancel, Cancelled skips the
  // commit, and CancelledThenCommitted does both in this order.
  if (c.ending != Ending::Committed) driver::CancelComposition(*box);
  if (c.ending != Ending::Cancelled) driver::Commit(*box, "市");
  EXPECT_EQ(box->Text(), c.expected);
  EXPECT_EQ(driver::SelectedText(*box), c.selectedAfter);
  EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CompositionTest,
    testing::Values(
        Composition{
            "CommittedAtTheCaret", false, "", Ending::Committed, "臺北市", "", {"change:臺北市"}},
        Composition{
            "CommittedOverTheSelection", true, "", Ending::Committed, "市", "", {"change:市"}},
        Composition{"CancelledAtTheCaret", false, "", Ending::Cancelled, "臺北", "", {}},
        Composition{"CancelledOverTheSelection", true, "", Ending::Cancelled, "臺北", "臺北", {}},
        Composition{"EndedThenCommittedAtTheCaret",
                    false,
                    "",
                    Ending::CancelledThenCommitted,
                    "臺北市",
                    "",
                    {"change:臺北市"}},
        Composition{"EndedThenCommittedOverTheSelection",
                    true,
                    "",
                    Ending::CancelledThenCommitted,
                    "市",
                    "",
                    {"change:市"}},
        Composition{"PastedThenCommitted",
                    false,
                    "基隆",
                    Ending::Committed,
                    "臺北基隆市",
                    "",
                    {"change:臺北基隆", "change:臺北基隆市"}},
        Composition{"PastedThenEndedThenCommitted",
                    false,
                    "基隆",
                    Ending::CancelledThenCommitted,
                    "臺北基隆市",
                    "",
                    {"change:臺北基隆", "change:臺北基隆市"}},
        Composition{"PastedThenCancelled",
                    false,
                    "基隆",
                    Ending::Cancelled,
                    "臺北基隆",
                    "",
                    {"change:臺北基隆"}},
        Composition{"PastedOverTheSelectionThenEndedThenCommitted",
                    true,
                    "基隆",
                    Ending::CancelledThenCommitted,
                    "基隆市",
                    "",
                    {"change:基隆", "change:基隆市"}}),
    [](const testing::TestParamInfo<Composition>& info) { return info.param.name; });

// A toolkit may complete a typed text to an item when its list drops; the box keeps what was
// typed, so that the handlers and the user see the same text.
TEST_F(ComboBoxTest, DroppingAfterTypingKeepsTheTypedTextAndCaret) {
  Fill({"臺北市", "基隆市", "台北縣"});
  driver::Type(*box, "臺北");
  events.clear();
  driver::ClickArrow(*box);
  EXPECT_EQ(box->Text(), "臺北") << "after the drop";
  driver::Press(*box, Escape);
  EXPECT_EQ(box->Text(), "臺北") << "after the close";
  // The first F4 drops the list and the second closes it. The x typed next shows where the caret
  // is: it lands behind 臺北 only if neither step moved the caret or selected the text.
  driver::Press(*box, F4);
  driver::Press(*box, F4);
  driver::Type(*box, "x");
  EXPECT_EQ(box->Text(), "臺北x");
  EXPECT_EQ(events, Events{"change:臺北x"});
}

// Row 0 is picked and row 2 only hovered. Down after the close must give row 1; a box that went on
// from the hovered last row would have nowhere to move and would log nothing.
TEST_F(ComboBoxTest, RowUnderThePointerIsNoStartingPointOnceTheListCloses) {
  Fill({"臺北市", "基隆市", "台北縣"});
  driver::ClickItem(*box, 0);
  events.clear();
  driver::ClickArrow(*box);
  driver::HoverItem(*box, 2);
  driver::Press(*box, Enter);
  EXPECT_EQ(box->Text(), "臺北市");
  EXPECT_EQ(driver::Selected(*box), 0);
  driver::Press(*box, Down);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
}

TEST_F(ComboBoxTest, WheelOverTheClosedBoxPicksNothingAndTakesNoFocus) {
  Fill({"臺北市", "基隆市", "台北縣"});
  // The focus starts on the button, so that a box which takes it on a turn of the wheel is found
  // out.
  driver::Focus(*button);
  driver::Wheel(*box);
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(driver::Selected(*box), -1);
  EXPECT_TRUE(driver::HasFocus(*button));
}

TEST_F(ComboBoxTest, WheelOverTheDroppedListPicksNothing) {
  // Ten items are more than the eight rows a dropped list shows, so the wheel has something to
  // scroll. The first item is picked so that a moved selection would be seen.
  Fill({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  driver::ClickItem(*box, 0);
  events.clear();
  driver::ClickArrow(*box);
  driver::Wheel(*box);
  driver::Wheel(*box);
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(driver::Selected(*box), 0);
  driver::Press(*box, Escape);
  EXPECT_EQ(box->Text(), "1");
}

TEST_F(ComboBoxTest, EnterChangesNothingRaisesNothingAndPressesNoButton) {
  Fill({"臺北市"});
  // One text is no item and the other equals one. Enter must neither add the first to the list nor
  // select the item that the second matches.
  for (const std::string typed : {"新名", "臺北市"}) {
    // Typing adds to the text already there, so the second round needs an empty box.
    box->SetText("");
    driver::Type(*box, typed);
    events.clear();
    driver::Press(*box, Enter);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(driver::Count(*box), 1);
    EXPECT_EQ(driver::Selected(*box), -1);
    EXPECT_EQ(box->Text(), typed);
  }
}

// The typed text equals an item to the letter, yet leaving the box selects nothing: only a pick
// sets the selection, not a matching text.
TEST_F(ComboBoxTest, LeavingTheBoxWithANameTypedIsNoPick) {
  Fill({"臺北市"});
  driver::Type(*box, "臺北市");
  events.clear();
  driver::Press(*box, Tab);
  EXPECT_TRUE(driver::HasFocus(*button));
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(driver::Selected(*box), -1);
}

TEST_F(ComboBoxTest, DroppedListShowsARowPerItemAndAtMostEight) {
  Fill({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  EXPECT_EQ(driver::DroppedRows(*box), 8);
  // The second fill shows that the height follows the present items and is not kept from the
  // longer list before.
  box->Items.Clear();
  Fill({"1", "2", "3"});
  EXPECT_EQ(driver::DroppedRows(*box), 3);
}

TEST_F(ComboBoxTest, EmptyListDropsOneEmptyRowThatCannotBePicked) {
  box->SetText("abc");
  EXPECT_EQ(driver::DroppedRows(*box), 1);
  EXPECT_EQ(driver::Count(*box), 0);
  EXPECT_EQ(box->Text(), "abc");
  // The empty row can be clicked but stands for no item, and Down finds none to move to. Enter
  // then closes the list if it is still dropped.
  driver::ClickItem(*box, 0);
  driver::Press(*box, Down);
  driver::Press(*box, Enter);
  EXPECT_FALSE(driver::Dropped(*box));
  EXPECT_EQ(driver::Count(*box), 0);
  EXPECT_EQ(box->Text(), "abc");
  EXPECT_EQ(events, Events{});
}

TEST_F(ComboBoxTest, RefusedItemFailsWithUnableToInsertALine) {
  driver::LimitList(*box, 1);
  box->Items.Add("臺北市");
  try {
    box->Items.Add("基隆市");
    // Reached only if the second Add did not throw; it marks the test as failed without throwing
    // anything itself.
    ADD_FAILURE() << "no failure";
  } catch (const Exception& failure) {
    EXPECT_STREQ(failure.what(), "Unable to insert a line");
  }
  // The refused item leaves no trace, and the one added before it stays.
  EXPECT_EQ(driver::Items(*box), std::vector<std::string>{"臺北市"});
}

TEST_F(ComboBoxTest, AFailedHandlerIsReportedAndTheBoxGoesOn) {
  std::vector<std::string> reported;
  Application->SetErrorBox(
      [&reported](const std::string&, const std::string& message) { reported.push_back(message); });
  Fill({"臺北市", "基隆市"});
  // Replaces only the change handler, so picks still log "click:" entries from the fixture, while
  // changes log the bare text. It logs before it throws, which shows that it ran.
  box->OnChange = [this](TObject*) {
    events.push_back(box->Text());
    throw Exception("The handler failed");
  };
  driver::Press(*box, Down);
  // Moves on to 基隆市, so the first pick stood although its handler failed, and the handler is
  // called again for the second.
  driver::Press(*box, Down);
  // The error box refers to a local variable of this test, so it must be taken off before the test
  // returns.
  Application->SetErrorBox(nullptr);
  EXPECT_EQ(reported, (Events{"The handler failed", "The handler failed"}));
  EXPECT_EQ(events, (Events{"click:臺北市", "臺北市", "click:基隆市", "基隆市"}));
}

}  // namespace
