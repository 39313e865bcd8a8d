// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <string>
#include <string_view>

#include "vcl/classes.h"
#include "vcl/combobox_items.h"

// The controls declare no signals, slots or properties of their own (their events are plain
// members), so they carry no Q_OBJECT and need no meta-object: to Qt each is its Qt base class.
// className() reports "QComboBox", and qobject_cast finds only the base; use dynamic_cast to
// reach a control of this layer.

class QInputMethodQueryEvent;
// A drop-down box with an editable text. Only the user's own actions raise its events: a pick
// (a click on an item, or an arrow key that moves the selection, the list dropped down or not)
// raises OnClick then OnChange, an edit of the text raises OnChange. The edit field keeps the
// keyboard while the list is dropped: only the keys that move or close the list reach the list.
class TComboBox : public QComboBox, public TComponent {
 public:
  explicit TComboBox(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view text);

  TComboBoxItems Items{*this};
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showPopup() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class ListRows;

  bool KeyInDroppedList(QKeyEvent* event);
  void AnswerForTheEditField(QInputMethodQueryEvent* query);
  bool MoveInDroppedList(QKeyEvent* event);
  void PickRow(int row);
  void Activated();
  void RaisePick();
  void Edited();
  void RemovePlaceholder();

  QAbstractItemView* list_ = nullptr;  // the dropped list, once it has been made
  bool placeholder_ = false;
  int rowUnderPointer_ = -1;
  // Whether the selection or the text changed since the dropped list last took a mouse release.
  bool shownChanged_ = true;
};

// A single-line text box.
class TEdit : public QLineEdit, public TComponent {
 public:
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view text);
  // Has screen readers say the text now shown, without taking the focus; needs Qt 6.8.
  void Announce();

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
};

// A push button; Enter presses it while it has the focus.
class TButton : public QPushButton, public TComponent {
 public:
  explicit TButton(QWidget* parent = nullptr);

  TNotifyEvent OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class TLabel : public QLabel, public TComponent {
 public:
  explicit TLabel(QWidget* parent = nullptr);
};
