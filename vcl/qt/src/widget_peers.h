// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "vcl/forms.h"
#include "vcl/peers.h"

class QInputMethodEvent;
class QInputMethodQueryEvent;

// The peers over Qt Widgets. They declare no signals, slots or properties of their own, so they
// carry no Q_OBJECT: to Qt each is its Qt base class.
namespace vcl::qt {

class Form : public QWidget, public FormPeer {
 public:
  explicit Form(FormEvents& events) : events_(events) {}

  void Describe(const TFormDescription& description) override;
  void SetTabOrder(ControlPeer& earlier, ControlPeer& later) override;
  void Loaded(const TFormDescription& description) override;
  int TextHeight(const TFontDescription& font, int pixels) const override;
  void Close() override { close(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Place(const FormLayout& layout);

  FormEvents& events_;
  QWidget* titleBar_ = nullptr;  // where the window draws its own
};

// Takes on the font and screen readers' names that the description gives; the form places it.
void DescribeWidget(QWidget& widget, const TControlDescription& described);

class ComboBox : public QComboBox, public ComboBoxPeer {
 public:
  ComboBox(ComboBoxEvents& events, QWidget& form);

  void Describe(const TControlDescription& described) override;
  std::string Text() const override;
  void ShowText(std::string_view text) override;
  // Qt tells screen readers of each text that the focused box's field shows, a pick's among them.
  void ShowPicked(std::string_view text) override { ShowText(text); }
  void ClearItems() override;
  bool AddItem(std::string_view text) override;
  void ShowSelection(int index) override;
  void ShowRows(int rows) override;
  void ShowList(bool dropped) override;
  void ShowCaret(Caret caret) override;
  EditSelection Selection() const override;
  void Select(EditSelection selection) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void showPopup() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class ListRows;

  bool KeyInDroppedList(QKeyEvent* event);
  void AnswerForTheEditField(QInputMethodQueryEvent* query);
  template <class Change>
  void ChangeListQuietly(Change change);
  template <class Change>
  void ChangeEditField(Change change);
  void RemovePlaceholder();

  ComboBoxEvents& events_;
  QAbstractItemView* list_ = nullptr;  // the dropped list, once it has been made
  bool dropped_ = false;               // as the box was told
  bool placeholder_ = false;
  bool inputMethodEditing_ = false;  // the edit field takes an input method's event
  int rowUnderPointer_ = -1;
};

class Edit : public QLineEdit, public EditPeer {
 public:
  explicit Edit(QWidget& form) : QLineEdit(&form) {}

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return text().toStdString(); }
  void ShowText(std::string_view text) override { setText(QString::fromUtf8(text)); }
  // Needs Qt 6.8; earlier ones have no announcements.
  void Announce() override;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

class Button : public QPushButton, public ControlPeer {
 public:
  Button(ButtonEvents& events, QWidget& form);

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return text().toStdString(); }
  void ShowText(std::string_view text) override { setText(QString::fromUtf8(text)); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ButtonEvents& events_;
};

class Label : public QLabel, public ControlPeer {
 public:
  explicit Label(QWidget& form) : QLabel(&form) {}

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return text().toStdString(); }
  void ShowText(std::string_view text) override { setText(QString::fromUtf8(text)); }
};

}  // namespace vcl::qt
