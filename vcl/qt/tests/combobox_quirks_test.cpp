// SPDX-License-Identifier: MIT
// The Qt combo box's own quirks under real input: the edit field's menu, input methods, drag and
// drop, and how the list is drawn.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QProxyStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "driver.h"
#include "input.h"
#include "vcl/qt/widgets.h"

namespace {

using Events = std::vector<std::string>;

// Sends Qt input to a combo box on a form built from a description, and checks that its edit field
// and dropped list act as one control. The fixture finds the box by name, keeps its Qt widget
// beside it, and logs click and change events with the text the box holds at that moment. Tests
// act on the Qt side, then compare the log, the text, what the list was asked to draw or what
// screen readers are told. The window must be exposed and the box focused before input is sent.
class QtComboBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    box->OnClick = [this](TObject*) { events.push_back("click:" + box->Text()); };
    box->OnChange = [this](TObject*) { events.push_back("change:" + box->Text()); };
    vcl::qt::WidgetOf(form).show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vcl::qt::WidgetOf(form)));
    widget->setFocus();
  }

  void Fill(std::initializer_list<std::string_view> items) {
    for (const std::string_view item : items) box->Items.Add(item);
  }

  // The order of these members matters: the box is looked up in the form, and the widget is taken
  // from the box.
  TForm form{nullptr, driver::kWindowDescription};
  TComboBox* box = vcl::FindControl<TComboBox>(form, "Box");
  QComboBox* widget = &vcl::qt::WidgetOf(*box);
  Events events;
};

TEST_F(QtComboBoxTest, InputMethodsServeTheEditFieldWhileTheListIsDropped) {
  input::Type(widget, "臺北");
  QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
  QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImCursorRectangle | Qt::ImSurroundingText);
  // The query goes to the list, which holds the keyboard, yet the text and the cursor's place in
  // the answer must be the edit field's.
  QApplication::sendEvent(widget->view(), &query);
  EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
  EXPECT_EQ(query.value(Qt::ImSurroundingText).toString(), "臺北");
  const QRect cursor = widget->lineEdit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // The answer is in the list's coordinates and the field's own rectangle in the field's, so the
  // two are compared as points on the screen.
  EXPECT_EQ(widget->view()->mapToGlobal(query.value(Qt::ImCursorRectangle).toRect().topLeft()),
            widget->lineEdit()->mapToGlobal(cursor.topLeft()));
  widget->hidePopup();
}

TEST_F(QtComboBoxTest, MenuPasteAndDeleteActOnTheCursorAndSelectionOnly) {
  input::Type(widget, "臺北");
  QApplication::clipboard()->setText("市");
  input::ChooseFromMenu(widget->lineEdit(), "&Paste");
  EXPECT_EQ(box->Text(), "臺北市");
  input::Type(widget, "x");
  // Selects just the "x" typed after the pasted text, so Delete must take that one character and
  // leave the three before it.
  QTest::keyClick(widget, Qt::Key_Left, Qt::ShiftModifier);
  input::ChooseFromMenu(widget->lineEdit(), "Delete");
  EXPECT_EQ(box->Text(), "臺北市");
  // Two typed characters, the paste, the "x" and the deletion make five changes; an action that
  // raised two events, or none, would show here.
  EXPECT_EQ(events, (Events{"change:臺", "change:臺北", "change:臺北市", "change:臺北市x",
                            "change:臺北市"}));
}

TEST_F(QtComboBoxTest, InputMethodCommitRaisesOneChange) {
  input::Commit(widget->lineEdit(), "臺北市");
  EXPECT_EQ(events, Events{"change:臺北市"});
}

TEST_F(QtComboBoxTest, DroppedTextKeepsItsFirstLine) {
  QMimeData text;
  // The text is five UTF-16 units long with the break at 3. The validator removes the two units
  // from there to the cursor at 5, leaving three and the cursor at 3.
  text.setText("臺北市\r\n");
  const QPoint middle = widget->lineEdit()->rect().center();
  // A drag enters a widget before it drops there, so the drop is preceded by an enter event.
  QDragEnterEvent enter(middle, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget->lineEdit(), &enter);
  QDropEvent drop(QPointF(middle), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget->lineEdit(), &drop);
  EXPECT_EQ(box->Text(), "臺北市");
  EXPECT_EQ(events, Events{"change:臺北市"});
}

// Qt drops nothing for an empty list; the layer shows one empty row, measured as a row of Chinese
// names, which may come from a taller fallback face than the box's own.
TEST_F(QtComboBoxTest, EmptyListRowIsAsHighAsARowOfNames) {
  const int empty = input::DropDownHeight(widget);
  Fill({"臺北市"});
  EXPECT_EQ(input::DropDownHeight(widget), empty);
}

TEST_F(QtComboBoxTest, InputMethodCommitWhileDroppedIsOneEdit) {
  Fill({"臺北市", "基隆市"});
  input::Type(widget, "臺北");
  events.clear();
  QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(widget->view()->isVisible());
  // Sent to the list and handed on to the edit field, where it joins the two characters already
  // typed. The text then equals the first item, but that must not count as a click.
  input::Commit(widget->view(), "市");
  EXPECT_EQ(events, Events{"change:臺北市"});
  EXPECT_TRUE(widget->view()->isVisible());
  widget->hidePopup();
}

// Records how the style is asked to draw each row of a list.
class RowStates : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // The style draws many kinds of element; only item rows carry an index to record. A row drawn
    // again overwrites its earlier state.
    if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        row != nullptr && element == CE_ItemViewItem)
      states[row->index.row()] = row->state;
    QProxyStyle::drawControl(element, option, painter, widget);
  }

  // Mutable because drawControl is const in QStyle.
  mutable std::map<int, QStyle::State> states;
};

// Gives the rows in ascending order, since the map is sorted by row.
std::vector<int> RowsWith(const RowStates& style, QStyle::StateFlag flag) {
  std::vector<int> rows;
  for (const auto& [row, state] : style.states)
    if (state & flag) rows.push_back(row);
  return rows;
}

TEST_F(QtComboBoxTest, ListDrawsOnlyTheBoxsSelectionAsSelected) {
  Fill({"臺北市", "基隆市", "台北縣"});
  RowStates style;
  widget->view()->setStyle(&style);
  input::Drop(widget);
  // Grabbing the viewport paints it at once, which fills states without waiting for a paint event.
  widget->view()->viewport()->grab();
  EXPECT_EQ(RowsWith(style, QStyle::State_Selected), std::vector<int>{}) << "first drop";
  EXPECT_EQ(RowsWith(style, QStyle::State_HasFocus), std::vector<int>{}) << "first drop";
  // With nothing selected, Down picks row 0. The pointer then goes to row 2, so a list that drew
  // the hovered row as selected would report 2 instead of 0.
  QTest::keyClick(widget->view(), Qt::Key_Down);
  const QModelIndex hovered = widget->model()->index(2, 0);
  QTest::mouseMove(widget->view()->viewport(), widget->view()->visualRect(hovered).center());
  // Forgets the first painting, so that the rows found next come from this one alone.
  style.states.clear();
  widget->view()->viewport()->grab();
  EXPECT_EQ(RowsWith(style, QStyle::State_Selected), std::vector<int>{0})
      << "row 2 under the pointer";
  EXPECT_EQ(RowsWith(style, QStyle::State_HasFocus), std::vector<int>{});
  // Enter keeps the selected row 0 and does not take row 2 from under the pointer.
  QTest::keyClick(widget->view(), Qt::Key_Return);
  EXPECT_EQ(box->Text(), "臺北市");
  // A widget does not own its style, and this one dies with the test body, before the fixture's
  // form.
  widget->view()->setStyle(nullptr);
}

// Screen readers know the box by its name, with its text as its value, its list and edit field as
// its children, the edit field holding its focus, and its list's state; their action drops and
// closes the list, as a click on the box's button does.
TEST_F(QtComboBoxTest, ScreenReadersKnowTheBoxByItsName) {
  Fill({"臺北市", "基隆市"});
  box->SetText("臺北市");
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
  EXPECT_EQ(heard->role(), QAccessible::ComboBox);
  EXPECT_EQ(heard->text(QAccessible::Name), "Box");
  EXPECT_EQ(heard->text(QAccessible::Value), "臺北市");
  ASSERT_EQ(heard->childCount(), 2);
  EXPECT_EQ(heard->child(1)->object(), widget->lineEdit());
  // Looking up a child by number and a number by child must agree, as screen readers walk the tree
  // both ways.
  for (int i = 0; i < heard->childCount(); ++i) EXPECT_EQ(heard->indexOfChild(heard->child(i)), i);
  ASSERT_NE(heard->focusChild(), nullptr);
  EXPECT_EQ(heard->focusChild()->object(), widget->lineEdit());
  EXPECT_TRUE(heard->state().collapsed);
  // The same action toggles the list: the first call drops it, the second closes it. Neither may
  // be logged as a pick.
  heard->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_TRUE(box->DroppedDown());
  EXPECT_TRUE(heard->state().expanded);
  heard->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  EXPECT_FALSE(box->DroppedDown());
  EXPECT_TRUE(events.empty());
}

}  // namespace
