// SPDX-License-Identifier: MIT
// The combo box under real input: which actions raise its events, and what the program's own
// changes leave alone.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QWheelEvent>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "combobox_key_cases.h"
#include "combobox_paste_cases.h"
#include "input.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace {

// Drives a combo box and a button on a shown form with keys, mouse, clipboard, input method and
// wheel events, and checks which events the box raises. Handlers append to one log, where each box
// entry joins the event's name to the text at that moment, so both order and content can be
// compared. Tests usually set up a state, clear the log, act, then compare the log, the text and
// the current index, where -1 means no selection. Once the list is dropped it holds the keyboard,
// so keys are then sent to the view rather than to the box.
class ComboBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    form.resize(300, 100);
    box->setGeometry(5, 5, 120, 24);
    button->setGeometry(150, 5, 60, 24);
    box->OnClick = [this](TObject* sender) { Record("click", sender); };
    box->OnChange = [this](TObject* sender) { Record("change", sender); };
    button->OnClick = [this](TObject*) { events.push_back("button"); };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    box->setFocus();
  }

  // Reads the text while the handler runs, so an entry such as "click:基隆市" proves that the box
  // already held the picked text when it raised the event.
  void Record(const std::string& event, TObject* sender) {
    EXPECT_EQ(sender, static_cast<TObject*>(box));
    events.push_back(event + ":" + box->Text());
  }

  void Fill(std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) box->Items.Add(item);
  }

  TForm form{nullptr};
  TComboBox* box = new TComboBox(&form);
  TButton* button = new TButton(&form);
  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(ComboBoxTest, ProgramChangesKeepTheTextAndRaiseNothing) {
  input::Type(box, "ab");
  events.clear();
  // The list is cleared while typed text is shown, then filled and cleared again. Neither removing
  // the last row nor adding a first one may touch the text or select anything.
  box->Items.Clear();
  Fill({"臺北市", "基隆市"});
  EXPECT_EQ(box->Text(), "ab");
  EXPECT_EQ(box->currentIndex(), -1);
  box->Items.Clear();
  EXPECT_EQ(box->Text(), "ab");
  EXPECT_EQ(box->count(), 0);
  box->SetText("請選擇城鎮");
  Fill({"中正區"});
  EXPECT_EQ(box->Text(), "請選擇城鎮");
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_EQ(events, Events{});
}

// An empty text is the case where a first item made current by itself would become visible, as
// nothing typed hides it.
TEST_F(ComboBoxTest, FillingAnEmptyTextLeavesItEmpty) {
  box->SetText("");
  Fill({"臺北市"});
  EXPECT_EQ(box->Text(), "");
  EXPECT_EQ(box->currentIndex(), -1);
}

TEST_F(ComboBoxTest, SettingTheShownTextAgainLeavesTheCursorAlone) {
  input::Type(box, "abc");
  // Moves the cursor from 3 to 2. QLineEdit's setText would put it back at the end, so setting an
  // equal text must not move it.
  QTest::keyClick(box, Qt::Key_Left);
  const int cursor = box->lineEdit()->cursorPosition();
  box->SetText("abc");
  EXPECT_EQ(box->lineEdit()->cursorPosition(), cursor);
}

TEST_F(ComboBoxTest, PickByMouseRaisesClickThenChangeWithThePickedText) {
  Fill({"臺北市", "基隆市", "台北縣"});
  input::ClickItem(box, 1);
  // Click comes before change, and both already see the new text.
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
}

// Each key, as the one table of cases for every backend has it.
class KeysTest : public ComboBoxTest, public testing::WithParamInterface<combobox_keys::Case> {};

Qt::Key QtKey(const combobox_keys::Press& press) {
  using enum vcl::Key;
  switch (press.key) {
    case Up:
      return Qt::Key_Up;
    case Down:
      return Qt::Key_Down;
    case PageUp:
      return Qt::Key_PageUp;
    case PageDown:
      return Qt::Key_PageDown;
    case Home:
      return Qt::Key_Home;
    case End:
      return Qt::Key_End;
    case F4:
      return Qt::Key_F4;
    case Enter:
      return Qt::Key_Return;
    case Escape:
      return Qt::Key_Escape;
    case Tab:
      // Qt names Shift+Tab a key of its own.
      return press.modifiers.shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case Other:
      break;
  }
  // Reached just for Other, since the remaining cases return above. The letter A stands for a key
  // that neither moves the selection nor opens or closes the list.
  return Qt::Key_A;
}

Qt::KeyboardModifiers QtModifiers(const vcl::Modifiers& held) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::AltModifier, held.alt);
  modifiers.setFlag(Qt::ControlModifier, held.ctrl);
  modifiers.setFlag(Qt::ShiftModifier, held.shift);
  return modifiers;
}

TEST_P(KeysTest, PickDropOrCloseAsTheKeySays) {
  const combobox_keys::Case& c = GetParam();
  for (const std::string& item : combobox_keys::kItems) box->Items.Add(item);
  // The starting selection is made by a real click, whose events are then cleared so that the log
  // holds those of the tested keys alone.
  if (c.selected >= 0) input::ClickItem(box, c.selected);
  events.clear();
  if (c.dropped) input::Drop(box);
  for (const combobox_keys::Press& press : c.keys) {
    // A dropped list holds the keyboard.
    QWidget* target = box->view()->isVisible() ? static_cast<QWidget*>(box->view()) : box;
    // The target is chosen anew for each press, because an earlier key of the same case may have
    // dropped or closed the list.
    QTest::keyClick(target, QtKey(press), QtModifiers(press.modifiers));
  }
  EXPECT_EQ(events, c.expected);
  EXPECT_EQ(box->view()->isVisible(), c.droppedAfter);
  const QWidget* focus = QApplication::focusWidget();
  // Focus counts as the box's own when it is on the box, on a child such as the edit field, or on
  // the list.
  EXPECT_EQ(focus == box || box->isAncestorOf(focus) || focus == box->view(), c.focusedAfter);
  // A case may close the whole window, as Alt+F4 does, so the form's visibility is part of the
  // expectation.
  EXPECT_EQ(form.isVisible(), c.shownAfter);
  box->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Table, KeysTest, testing::ValuesIn(combobox_keys::Cases()),
                         [](const testing::TestParamInfo<combobox_keys::Case>& info) {
                           return info.param.name;
                         });

// The ways a dropped list is closed without a pick.
struct CloseWay {
  std::string name;
  // Gets the box and, for a click outside the list, the button to click on.
  std::function<void(TComboBox*, TButton*)> close;
};

// Makes GoogleTest print a case by its name rather than as raw bytes.
void PrintTo(const CloseWay& c, std::ostream* os) { *os << c.name; }

class ClosingTheListTest : public ComboBoxTest, public testing::WithParamInterface<CloseWay> {
 protected:
  void Close() {
    GetParam().close(box, button);
    // Runs the event loop until the list is hidden, as a close need not be finished when the
    // closing action returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !box->view()->isVisible(); })) << "still open";
  }
};

// The text matches no item and nothing is selected, so a close that picked a highlighted row would
// change the text, the index and the log.
TEST_P(ClosingTheListTest, RaisesNothingWithoutAMoveOfTheSelection) {
  Fill({"臺北市", "基隆市"});
  box->SetText("abc");
  input::Drop(box);
  Close();
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(box->Text(), "abc");
  EXPECT_EQ(box->currentIndex(), -1);
}

TEST_P(ClosingTheListTest, KeepsThePicksMadeInItAndRaisesNothingMore) {
  Fill({"臺北市", "基隆市", "台北縣"});
  input::Drop(box);
  QTest::keyClick(box->view(), Qt::Key_Down);
  // From no selection the two presses go to row 0 and then to row 1, each raising its click and
  // change at once. Closing adds nothing, and Escape does not take the picks back.
  QTest::keyClick(box->view(), Qt::Key_Down);
  Close();
  EXPECT_EQ(events, (Events{"click:臺北市", "change:臺北市", "click:基隆市", "change:基隆市"}));
  EXPECT_EQ(box->Text(), "基隆市");
  EXPECT_EQ(box->currentIndex(), 1);
}

// Sends the key to the dropped list; a QKeyCombination lets callers join a modifier to it with
// "|".
void KeyInList(TComboBox* box, QKeyCombination key) {
  QTest::keyClick(box->view(), key.key(), key.keyboardModifiers());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ClosingTheListTest,
    testing::Values(
        CloseWay{"Enter", [](TComboBox* b, TButton*) { KeyInList(b, Qt::Key_Return); }},
        CloseWay{"F4", [](TComboBox* b, TButton*) { KeyInList(b, Qt::Key_F4); }},
        CloseWay{"AltUp",
                 [](TComboBox* b, TButton*) { KeyInList(b, Qt::AltModifier | Qt::Key_Up); }},
        CloseWay{"AltDown",
                 [](TComboBox* b, TButton*) { KeyInList(b, Qt::AltModifier | Qt::Key_Down); }},
        CloseWay{"Escape",
                 [](TComboBox* b, TButton*) { QTest::keyClick(b->view(), Qt::Key_Escape); }},
        CloseWay{"ClickOutside",
                 [](TComboBox* b, TButton* outside) {
                   // If the click that closes the list also pressed the button, "button" would
                   // join the log and fail both tests.
                   input::ClickWhileDropped(b, outside, outside->rect().center());
                 }},
        CloseWay{
            "ArrowButton",
            [](TComboBox* b, TButton*) { input::ClickWhileDropped(b, b, input::ArrowButton(b)); }}),
    [](const testing::TestParamInfo<CloseWay>& info) { return info.param.name; });

TEST_F(ComboBoxTest, ClickOnTheSelectedItemIsAPickOnlyWhereTheTextDiffersFromIt) {
  Fill({"臺北市", "基隆市"});
  input::ClickItem(box, 1);
  events.clear();
  // Picking row 1 again while the text still equals it raises nothing. After the "x" is typed, the
  // same click restores the item's text and so counts as a pick.
  input::ClickItem(box, 1);
  EXPECT_EQ(events, Events{});
  // Puts the cursor at the end and drops any selection, so that the "x" is appended rather than
  // replacing text.
  QTest::keyClick(box, Qt::Key_End);
  input::Type(box, "x");
  input::ClickItem(box, 1);
  EXPECT_EQ(events, (Events{"change:基隆市x", "click:基隆市", "change:基隆市"}));
  EXPECT_EQ(box->Text(), "基隆市");
}

TEST_F(ComboBoxTest, ReleaseOffTheListPicksNothingAndLeavesLaterPicksWhole) {
  Fill({"臺北市", "基隆市", "台北縣"});
  input::ClickItem(box, 0);
  events.clear();
  input::Drop(box);
  input::ReleaseOffTheList(box, 1);
  EXPECT_TRUE(box->view()->isVisible());
  EXPECT_EQ(events, Events{});
  // Down from row 0 must reach row 1, which shows that the abandoned click did not move the
  // selection. After Escape, Up on the closed box goes back to row 0.
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Escape);
  QTest::keyClick(box, Qt::Key_Up);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市", "click:臺北市", "change:臺北市"}));
}

// Edits made while the list is dropped: the edit field keeps the keyboard.
struct DroppedEdit {
  std::string name;
  // Acts on the list, since that is where the keyboard is; the box must pass the edit on to its
  // field.
  std::function<void(QWidget* list)> edit;
  Events expected;
};

void PrintTo(const DroppedEdit& c, std::ostream* os) { *os << c.name; }

class DroppedEditTest : public ComboBoxTest, public testing::WithParamInterface<DroppedEdit> {};

TEST_P(DroppedEditTest, IsAnEditWithOneChangeAndNoPick) {
  Fill({"臺北市", "基隆市"});
  input::Type(box, "臺北");
  events.clear();
  QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(box->view()->isVisible());
  GetParam().edit(box->view());
  EXPECT_EQ(events, GetParam().expected);
  // Several cases end with the text equal to the first item, which still must not select it.
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_TRUE(box->view()->isVisible());
  box->hidePopup();
}

// Every case starts from "臺北" with the cursor at the end, so adding "市" gives three characters and
// Backspace leaves "臺".
INSTANTIATE_TEST_SUITE_P(
    Edits, DroppedEditTest,
    testing::Values(
        DroppedEdit{"Typing", [](QWidget* list) { input::Type(list, "市"); }, {"change:臺北市"}},
        DroppedEdit{"Backspace",
                    [](QWidget* list) { QTest::keyClick(list, Qt::Key_Backspace); },
                    {"change:臺"}},
        DroppedEdit{"HomeThenDelete",
                    [](QWidget* list) {
                      // Home has to move the edit field's cursor and not the list's selection: the
                      // Delete after it then removes the first character and leaves "北".
                      QTest::keyClick(list, Qt::Key_Home);
                      QTest::keyClick(list, Qt::Key_Delete);
                    },
                    {"change:北"}},
        DroppedEdit{"Paste",
                    [](QWidget* list) {
                      QApplication::clipboard()->setText("市");
                      QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
                    },
                    {"change:臺北市"}},
        DroppedEdit{"InputMethodCommit",
                    [](QWidget* list) { input::Commit(list, "市"); },
                    {"change:臺北市"}}),
    [](const testing::TestParamInfo<DroppedEdit>& info) { return info.param.name; });

TEST_F(ComboBoxTest, InputMethodsServeTheEditFieldWhileTheListIsDropped) {
  input::Type(box, "臺北");
  QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
  QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImSurroundingText);
  // Asks the list what an input method would ask of a text field; the text "臺北" can come only from
  // the edit field, as the box has no items.
  QApplication::sendEvent(box->view(), &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  EXPECT_EQ(query.value(Qt::ImSurroundingText).toString(), "臺北");
  const QRect cursor = box->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // Each rectangle is relative to its own widget, so they can be compared only after both are
  // mapped to the screen.
  EXPECT_EQ(box->view()->mapToGlobal(query.value(Qt::ImCursorRectangle).toRect().topLeft()),
            box->lineEdit()->mapToGlobal(cursor.topLeft()));
  box->hidePopup();
}

TEST_F(ComboBoxTest, MenuPasteAndDeleteActOnTheCursorAndSelectionOnly) {
  input::Type(box, "臺北");
  QApplication::clipboard()->setText("市");
  input::ChooseFromMenu(box->lineEdit(), "&Paste");
  EXPECT_EQ(box->Text(), "臺北市");
  input::Type(box, "x");
  // The selection covers the "x" alone, so deleting it brings back the text as it was after the
  // paste.
  QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
  input::ChooseFromMenu(box->lineEdit(), "Delete");
  EXPECT_EQ(box->Text(), "臺北市");
  EXPECT_EQ(events, (Events{"change:臺", "change:臺北", "change:臺北市", "change:臺北市x",
                            "change:臺北市"}));
}

// Records how the style is asked to draw each row of a list.
class RowStates : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // Skips elements that are not item rows, then keeps the last state asked for per row before
    // the real style draws it.
    if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        row != nullptr && element == CE_ItemViewItem)
      states[row->index.row()] = row->state;
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  mutable std::map<int, QStyle::State> states;
};

std::vector<int> RowsWith(const RowStates& style, QStyle::StateFlag flag) {
  std::vector<int> rows;
  for (const auto& [row, state] : style.states)
    if (state & flag) rows.push_back(row);
  return rows;
}

TEST_F(ComboBoxTest, ListDrawsOnlyTheBoxsSelectionAsSelected) {
  Fill({"臺北市", "基隆市", "台北縣"});
  // Lives only as long as the test body and is not owned by the view, hence the reset to nullptr
  // at the end.
  RowStates style;
  box->view()->setStyle(&style);
  input::Drop(box);
  // Forces the rows to be painted now, so their states are recorded before the checks.
  box->view()->viewport()->grab();
  EXPECT_EQ(RowsWith(style, QStyle::State_Selected), std::vector<int>{}) << "first drop";
  EXPECT_EQ(RowsWith(style, QStyle::State_HasFocus), std::vector<int>{}) << "first drop";
  QTest::keyClick(box->view(), Qt::Key_Down);
  const QModelIndex hovered = box->model()->index(2, 0);
  // Row 0 is selected and row 2 is under the pointer, so the two are told apart: only 0 may be
  // drawn as selected, and none with focus.
  QTest::mouseMove(box->view()->viewport(), box->view()->visualRect(hovered).center());
  style.states.clear();
  box->view()->viewport()->grab();
  EXPECT_EQ(RowsWith(style, QStyle::State_Selected), std::vector<int>{0})
      << "row 2 under the pointer";
  EXPECT_EQ(RowsWith(style, QStyle::State_HasFocus), std::vector<int>{});
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(box->Text(), "臺北市");
  box->view()->setStyle(nullptr);
}

TEST_F(ComboBoxTest, EachTypedCharacterRaisesOneChangeWithExactlyTheTypedText) {
  // Qt would complete "臺" to "臺北市" from the list.
  Fill({"臺北市", "臺東", "基隆市"});
  input::Type(box, "臺北");
  QTest::keyClick(box, Qt::Key_Backspace);
  input::Type(box, "x");
  EXPECT_EQ(events, (Events{"change:臺", "change:臺北", "change:臺", "change:臺x"}));
  // Typed texts that match no item must not be added to the list.
  EXPECT_EQ(box->count(), 3);
}

TEST_F(ComboBoxTest, InputMethodCommitRaisesOneChange) {
  input::Commit(box->lineEdit(), "臺北市");
  EXPECT_EQ(events, Events{"change:臺北市"});
}

class PasteTest : public ComboBoxTest, public testing::WithParamInterface<combobox_paste::Case> {};

TEST_P(PasteTest, IsOneEditAndTheBoxHoldsWhatItShows) {
  const combobox_paste::Case& c = GetParam();
  input::Type(box, QString::fromStdString(c.typed));
  // Moves the cursor left by the case's count, so a paste can land inside the typed text and not
  // just at its end.
  for (int i = 0; i < c.left; ++i) QTest::keyClick(box, Qt::Key_Left);
  events.clear();
  QApplication::clipboard()->setText(QString::fromStdString(c.pasted));
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->Text(), c.expected);
  // A paste must raise one change, already with the final text: line breaks are cut before the
  // event, not in a second edit after it.
  EXPECT_EQ(events, Events{"change:" + c.expected});
}

INSTANTIATE_TEST_SUITE_P(Table, PasteTest, testing::ValuesIn(combobox_paste::Cases()),
                         [](const testing::TestParamInfo<combobox_paste::Case>& info) {
                           return info.param.name;
                         });

TEST_F(ComboBoxTest, DroppedTextKeepsItsFirstLine) {
  QMimeData text;
  text.setText("臺北市\r\n");
  const QPoint middle = box->lineEdit()->rect().center();
  QDragEnterEvent enter(middle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box->lineEdit(), &enter);
  // The field is empty, so the dropped text is all it holds. The cut at the break must be done
  // before the change is raised, as the log has one entry without the break.
  QDropEvent drop(QPointF(middle), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box->lineEdit(), &drop);
  EXPECT_EQ(box->Text(), "臺北市");
  EXPECT_EQ(events, Events{"change:臺北市"});
}

TEST_F(ComboBoxTest, DroppingAfterTypingKeepsTheTypedTextAndCaret) {
  Fill({"臺北市", "基隆市", "台北縣"});
  input::Type(box, "臺北");
  events.clear();
  input::Drop(box);
  EXPECT_EQ(box->Text(), "臺北") << "after the drop";
  QTest::keyClick(box->view(), Qt::Key_Escape);
  EXPECT_EQ(box->Text(), "臺北") << "after the close";
  QTest::keyClick(box, Qt::Key_F4);
  QTest::keyClick(box->view(), Qt::Key_F4);
  // Appending after two rounds of dropping and closing shows that the caret stayed at the end and
  // that the text was not left selected; otherwise the "x" would replace it or land elsewhere.
  input::Type(box, "x");
  EXPECT_EQ(box->Text(), "臺北x");
  EXPECT_EQ(events, Events{"change:臺北x"});
}

TEST_F(ComboBoxTest, RowUnderThePointerIsNoStartingPointOnceTheListCloses) {
  Fill({"臺北市", "基隆市", "台北縣"});
  input::ClickItem(box, 0);
  events.clear();
  input::Drop(box);
  QTest::mouseMove(box->view()->viewport(),
                   box->view()->visualRect(box->model()->index(2, 0)).center());
  QTest::keyClick(box->view(), Qt::Key_Return);
  EXPECT_EQ(box->Text(), "臺北市");
  EXPECT_EQ(box->currentIndex(), 0);
  // Down continues from the selected row 0 and reaches row 1. Starting from row 2, where the
  // pointer was, it could not give "基隆市".
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(events, (Events{"click:基隆市", "change:基隆市"}));
}

TEST_F(ComboBoxTest, WheelOverTheClosedBoxPicksNothingAndTakesNoFocus) {
  Fill({"臺北市", "基隆市", "台北縣"});
  button->setFocus();
  // The edit field covers much of the box, so the wheel is tried over both. The button has the
  // focus beforehand, which makes a stolen focus visible.
  for (QWidget* under : {static_cast<QWidget*>(box), static_cast<QWidget*>(box->lineEdit())}) {
    const QPointF middle = under->rect().center();
    QWheelEvent wheel(middle, under->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
  }
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(box->currentIndex(), -1);
  EXPECT_TRUE(button->hasFocus());
}

TEST_F(ComboBoxTest, EnterChangesNothingRaisesNothingAndPressesNoButton) {
  Fill({"臺北市"});
  // One text is not in the list and one equals its item: Enter must neither add the first nor
  // select the second.
  for (const QString& typed : {QString("新名"), QString("臺北市")}) {
    box->lineEdit()->clear();
    input::Type(box, typed);
    events.clear();
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(events, Events{});
    EXPECT_EQ(box->count(), 1);
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->lineEdit()->text(), typed);
  }
}

TEST_F(ComboBoxTest, LeavingTheBoxWithANameTypedIsNoPick) {
  Fill({"臺北市"});
  input::Type(box, "臺北市");
  events.clear();
  // Leaving the box finishes the edit, the moment at which a text equal to an item could be taken
  // for a pick.
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_TRUE(button->hasFocus());
  EXPECT_EQ(events, Events{});
  EXPECT_EQ(box->currentIndex(), -1);
}

TEST_F(ComboBoxTest, DroppedListShowsAtMostEightRows) {
  Fill({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  // Ten items are cut to eight visible rows, while three items get three rows and no empty space.
  EXPECT_EQ(input::DropDownRows(box), 8);
  box->Items.Clear();
  Fill({"1", "2", "3"});
  EXPECT_EQ(input::DropDownRows(box), 3);
}

TEST_F(ComboBoxTest, EmptyListDropsOneEmptyRowThatCannotBePicked) {
  box->SetText("abc");
  const int emptyHeight = input::DropDownHeight(box);
  // The row shown for the empty list is gone again once the list closes, so the program never
  // finds it among its items.
  EXPECT_EQ(box->count(), 0);
  EXPECT_EQ(box->Text(), "abc");
  Fill({"臺北市"});
  EXPECT_EQ(emptyHeight, input::DropDownHeight(box));
  box->Items.Clear();
  // A click, Down and Enter are tried in turn on the empty row; none may pick it, change the text
  // or raise an event.
  input::ClickItem(box, 0);
  QTest::keyClick(box->view(), Qt::Key_Down);
  QTest::keyClick(box->view(), Qt::Key_Return);
  box->hidePopup();
  EXPECT_EQ(box->count(), 0);
  EXPECT_EQ(box->Text(), "abc");
  EXPECT_EQ(events, Events{});
}

TEST_F(ComboBoxTest, EscapeLeavesTheWindowOpen) {
  // Tried on the box with its list closed and on the button, since neither may pass Escape on as a
  // request to close the form.
  QTest::keyClick(box, Qt::Key_Escape);
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(events, Events{});
}

}  // namespace
