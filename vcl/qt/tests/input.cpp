// SPDX-License-Identifier: MIT
#include "input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace input {

QPoint ArrowButton(QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  // initFrom copies only general widget state such as the rectangle and palette, so the combo box
  // fields are set by hand; a style may lay out an editable box differently.
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return box->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box)
      .center();
}

void Drop(QComboBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, ArrowButton(box));
  // The wait runs the event loop until the list shows or the wait times out. A timeout is recorded
  // as a failure, but the caller carries on.
  EXPECT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); })) << "no list dropped";
}

void ClickWhileDropped(QComboBox* box, QWidget* widget, QPoint where) {
  QWidget* list = box->view()->parentWidget();
  // The point goes through screen coordinates into the list's own, so it may be negative or past
  // the list's size.
  QTest::mouseClick(list, Qt::LeftButton, {}, list->mapFromGlobal(widget->mapToGlobal(where)));
}

void Type(QWidget* widget, const QString& text) {
  // The character travels as the event's text; Key_unknown lets characters without a key of their
  // own go the same way.
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
}

void Commit(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

void Compose(QWidget* widget, const QString& composition) {
  // The commit string stays empty, so this event carries only the composition text.
  QInputMethodEvent event(composition, {});
  QApplication::sendEvent(widget, &event);
}

int DropDownHeight(QComboBox* box) {
  Drop(box);
  // The parent of the view is the popup that holds it, so its frame counts too; it is measured
  // while still shown.
  const int height = box->view()->parentWidget()->height();
  box->hidePopup();
  return height;
}

namespace {

// Moves the pointer onto the item at `row` of the dropped list and returns where it is. The list
// takes a release as a pick only once the pointer has moved since it opened; a move to where the
// pointer already is would not count.
QPoint PointAtItem(QComboBox* box, int row) {
  QAbstractItemView* view = box->view();
  const QModelIndex index = view->model()->index(row, box->modelColumn());
  // Scrolling comes first because it changes the rectangle read next.
  view->scrollTo(index, QAbstractItemView::PositionAtCenter);
  const QPoint where = view->visualRect(index).center();
  // The first move lands 8 pixels off the centre, so the second is a real move. A centre at y = 20
  // gives 12, then 20; one at y = 5 gives 13, since going up would leave the viewport.
  QTest::mouseMove(view->viewport(), where + QPoint(0, where.y() > 8 ? -8 : 8));
  QTest::mouseMove(view->viewport(), where);
  return where;
}

}  // namespace

void ClickItem(QComboBox* box, int row) {
  Drop(box);
  QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {}, PointAtItem(box, row));
}

void ReleaseOffTheList(QComboBox* box, int row) {
  QWidget* viewport = box->view()->viewport();
  QTest::mousePress(viewport, Qt::LeftButton, {}, PointAtItem(box, row));
  // In viewport coordinates, 200 pixels past the bottom right corner: a 100 by 60 viewport gives
  // (300, 260).
  const QPoint away(viewport->width() + 200, viewport->height() + 200);
  QTest::mouseMove(viewport, away);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, away);
}

QMenu* OpenMenu(QLineEdit* edit) {
  const QPoint where = edit->rect().center();
  QContextMenuEvent request(QContextMenuEvent::Mouse, where, edit->mapToGlobal(where));
  QApplication::sendEvent(edit, &request);
  // sendEvent returns after the event is handled, so a menu opened by it is already the active
  // popup; the cast gives null for another kind of popup.
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ChooseFromMenu(QLineEdit* edit, const char* source) {
  QMenu* menu = OpenMenu(edit);
  ASSERT_NE(menu, nullptr) << "no menu opened";
  // Translated in QLineEdit's context, so the comparison holds under an installed translation too.
  const QString text = QLineEdit::tr(source);
  for (QAction* action : menu->actions()) {
    // A shortcut may follow a tab in the item's text: "&Paste\tCtrl+V" is compared as "&Paste".
    if (action->text().section('\t', 0, 0) == text) {
      menu->setActiveAction(action);
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
  }
  // An open popup would keep taking the input of later steps, so it is closed before failing.
  menu->close();
  FAIL() << "the menu has no item " << source;
}

}  // namespace input
