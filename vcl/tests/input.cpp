// SPDX-License-Identifier: MIT
#include "input.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace input {

// Drives combo boxes and other widgets in tests as a user would, with synthetic mouse, key and
// input-method events. The helpers that count rows, measure the list or click an item open it
// themselves through Drop, while ClickWhileDropped needs a list that is already open. The two that
// measure close the list again before they return.
QPoint ArrowButton(QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  // Set by hand, since initFrom fills in only what every widget has; the arrow is looked up as in
  // an editable box.
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return box->style()
      ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box)
      .center();
}

void Drop(QComboBox* box) {
  QTest::mouseClick(box, Qt::LeftButton, {}, ArrowButton(box));
  EXPECT_TRUE(QTest::qWaitFor([box] { return box->view()->isVisible(); })) << "no list dropped";
}

void ClickWhileDropped(QComboBox* box, QWidget* widget, QPoint where) {
  // An open popup takes the mouse, so the click goes to the list's window, at the point where the
  // widget lies on the screen, even if that is outside the list.
  QWidget* list = box->view()->parentWidget();
  QTest::mouseClick(list, Qt::LeftButton, {}, list->mapFromGlobal(widget->mapToGlobal(where)));
}

void Type(QWidget* widget, const QString& text) {
  for (const QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), {});
}

void Commit(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

int DropDownRows(QComboBox* box) {
  Drop(box);
  QAbstractItemView* view = box->view();
  const int rowHeight = box->count() > 0 ? view->sizeHintForRow(0) : 0;
  // Only whole rows count: a viewport 100 pixels high with rows of 18 gives 5. An empty box gives
  // 0 instead of a division by zero.
  const int rows = rowHeight > 0 ? view->viewport()->height() / rowHeight : 0;
  box->hidePopup();
  return rows;
}

int DropDownHeight(QComboBox* box) {
  Drop(box);
  const int height = box->view()->parentWidget()->height();
  box->hidePopup();
  return height;
}

void ClickItem(QComboBox* box, int row) {
  Drop(box);
  QAbstractItemView* view = box->view();
  const QModelIndex index = view->model()->index(row, box->modelColumn());
  // Scrolled first, because a row out of view has its rectangle outside the viewport.
  view->scrollTo(index, QAbstractItemView::PositionAtCenter);
  const QPoint where = view->visualRect(index).center();
  // The list takes a release as a pick only once the pointer has moved since it opened; a
  // move to where the pointer already is would not count.
  QTest::mouseMove(view->viewport(), where + QPoint(0, where.y() > 8 ? -8 : 8));
  QTest::mouseMove(view->viewport(), where);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, where);
}

}  // namespace input
