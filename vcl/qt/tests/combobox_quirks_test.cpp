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
#include <functional>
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
  input::Commit(widget, "臺北市");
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

// Qt 6.4 reports an empty text-attribute range at every offset, and Orca 43, joining the ranges
// into runs, then reads the text without its last character: each range holds its offset.
TEST_F(QtComboBoxTest, ScreenReadersReadTheEditFieldWhole) {
  box->SetText("選取資料中");
  QAccessibleTextInterface* text =
      QAccessible::queryAccessibleInterface(widget->lineEdit())->textInterface();
  ASSERT_NE(text, nullptr);
  ASSERT_EQ(text->characterCount(), 5);
  EXPECT_EQ(text->text(0, 5), "選取資料中");
  for (int offset = 0; offset < 5; ++offset) {
    int start = -1;
    int end = -1;
    text->attributes(offset, &start, &end);
    EXPECT_LE(start, offset) << "at " << offset;
    EXPECT_GT(end, offset) << "at " << offset;
  }
}

// Flat review, which does not enter a box, reads the box's text where the box is: the text it
// shows, and no selection of its own for Orca 43 to say was gone.
TEST_F(QtComboBoxTest, ScreenReadersReviewTheBoxAsTheTextItShows) {
  box->SetText("臺北市");
  widget->lineEdit()->selectAll();
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(widget)->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(0, text->characterCount()), "臺北市");
  EXPECT_EQ(text->selectionCount(), 0);
  const QRect field =
      widget->lineEdit()->rect().translated(widget->lineEdit()->mapToGlobal(QPoint(0, 0)));
  for (int offset = 0; offset < 3; ++offset)
    EXPECT_TRUE(field.intersects(text->characterRect(offset))) << "at " << offset;
}

// "Where am I" in the edit field reads the box's name, as the field's label, which is no text of
// the field: Orca 43 reads an empty field's name as the box's text.
TEST_F(QtComboBoxTest, ScreenReadersKnowTheEditFieldByTheBoxsName) {
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(widget->lineEdit());
  EXPECT_TRUE(field->text(QAccessible::Name).isEmpty());
  const auto labels = field->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Box");
  EXPECT_TRUE(labels[0].first->state().invisible);
  EXPECT_EQ(labels[0].first->parent()->object(), widget);
}

// Qt makes the first row current when a list with nothing picked drops; screen readers would then
// hear no move onto it. A picked row is current when the list drops.
TEST_F(QtComboBoxTest, DroppedListHasNoCurrentRowUntilAPick) {
  Fill({"臺北市", "基隆市"});
  QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
  EXPECT_FALSE(widget->view()->currentIndex().isValid());
  QTest::keyClick(widget->view(), Qt::Key_Down);
  EXPECT_EQ(widget->view()->currentIndex().row(), 0);
  QTest::keyClick(widget->view(), Qt::Key_Down);
  QTest::keyClick(widget->view(), Qt::Key_Return);
  QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(widget->view()->currentIndex().row(), 1);
  QTest::keyClick(widget->view(), Qt::Key_Escape);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
std::vector<std::string> AnnouncedWhile(const std::function<void()>& action) {
  static std::vector<std::string> announced;
  announced.clear();
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
    if (event->type() == QAccessible::Announcement)
      announced.push_back(
          static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
  });
  action();
  QAccessible::installUpdateHandler(nullptr);
  return announced;
}
#endif

// Orca 48 reads an editable box's value from its valuetext attribute, and in Chinese says nothing
// of a pick in the closed box, which the box therefore announces; in the dropped list Orca follows
// the list's own selection.
TEST_F(QtComboBoxTest, ScreenReadersHearTheValueAndEachPickInTheClosedBox) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  GTEST_SKIP() << "Qt " QT_VERSION_STR " has neither attributes nor announcements (since 6.8)";
#else
  Fill({"臺北市", "基隆市", "台北縣"});
  box->SetText("請選擇縣市");
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(widget);
  QAccessibleAttributesInterface* attributes = heard->attributesInterface();
  ASSERT_NE(attributes, nullptr);
  const auto attribute = [attributes](const char* name) {
    return attributes->attributeValue(QAccessible::Attribute::Custom)
        .value<QHash<QString, QString> >()
        .value(QString::fromLatin1(name));
  };
  const auto valueText = [&attribute] { return attribute("valuetext"); };
  EXPECT_EQ(valueText(), "請選擇縣市");
  // The place of the item shown, and none for a text of no item.
  EXPECT_EQ(attribute("posinset"), "0");
  EXPECT_EQ(attribute("setsize"), "3");
  const struct {
    const char* what;
    std::function<void()> action;
    std::vector<std::string> announced;
  } cases[] = {
      {"Down in the closed box", [this] { QTest::keyClick(widget, Qt::Key_Down); }, {"臺北市"}},
      {"Down again", [this] { QTest::keyClick(widget, Qt::Key_Down); }, {"基隆市"}},
      {"Up", [this] { QTest::keyClick(widget, Qt::Key_Up); }, {"臺北市"}},
      {"Up at the first item", [this] { QTest::keyClick(widget, Qt::Key_Up); }, {}},
      {"typing", [this] { input::Type(widget, "台"); }, {}},
      {"Down in the dropped list",
       [this] {
         QTest::keyClick(widget, Qt::Key_Down, Qt::AltModifier);
         QTest::keyClick(widget->view(), Qt::Key_Down);
         QTest::keyClick(widget->view(), Qt::Key_Escape);
       },
       {}},
  };
  for (const auto& row : cases) EXPECT_EQ(AnnouncedWhile(row.action), row.announced) << row.what;
  EXPECT_EQ(valueText(), QString::fromStdString(box->Text()));
  for (int i = 0; i < 3; ++i) QTest::keyClick(widget, Qt::Key_Up);
  EXPECT_EQ(valueText(), "臺北市");
  EXPECT_EQ(attribute("posinset"), "1");
  // Edited, the text is no item's.
  QTest::keyClick(widget, Qt::Key_Backspace);
  EXPECT_EQ(attribute("posinset"), "0");
#endif
}

}  // namespace
