// SPDX-License-Identifier: MIT
#include "vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <limits>

#include "vcl/forms.h"

namespace {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

void Dispatch(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& failure) {
    Application->ShowException(failure);
  }
}

void TComboBoxItems::Clear() {
  // Qt's clear() also empties the edit field; the box must keep showing its text.
  const QString shown = box_.lineEdit()->text();
  box_.clear();
  box_.lineEdit()->setText(shown);
}

void TComboBoxItems::Add(std::string_view text) {
  const int before = box_.count();
  const QString shown = box_.lineEdit()->text();
  box_.addItem(QString::fromUtf8(text));
  if (box_.count() != before + 1) throw Exception("Unable to insert a line");
  // Qt makes the first item of an empty box current and shows it; nothing may be selected.
  if (box_.currentIndex() != -1) box_.setCurrentIndex(-1);
  if (box_.lineEdit()->text() != shown) box_.lineEdit()->setText(shown);
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Qt completes typed text inline from the list; the box must show exactly what was typed.
  setCompleter(nullptr);
  // Qt would append the typed text to the list on Return.
  setInsertPolicy(NoInsert);
  // Qt selects the item equal to the typed text when editing finishes (Return, leaving the
  // box) and reports it as a pick; only the user's own pick may do that.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  disconnect(lineEdit(), &QLineEdit::returnPressed, this, nullptr);
  setMaxVisibleItems(8);
  // Qt cuts the text at 32767 characters; the box sets no limit of its own.
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  // activated and textEdited come from the user's actions only, never from the program's.
  connect(this, &QComboBox::activated, this, &TComboBox::Picked);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Edited);
}

std::string TComboBox::Text() const { return lineEdit()->text().toStdString(); }

void TComboBox::SetText(std::string_view text) {
  const QString wanted = QString::fromUtf8(text);
  if (lineEdit()->text() != wanted) lineEdit()->setText(wanted);
}

void TComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Like a desktop box, the whole text is selected whenever the focus arrives other than by a
  // click, so that typing replaces it; Qt selects it only on Tab.
  if (event->reason() != Qt::MouseFocusReason) lineEdit()->selectAll();
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
  // Enter in the edit field is no command: it neither picks, nor edits, nor presses a button.
  if (IsEnter(event)) return event->accept();
  QComboBox::keyPressEvent(event);
}

void TComboBox::showPopup() {
  // Qt drops nothing for an empty list; the user sees one empty row that cannot be picked.
  if (count() == 0) {
    const QSignalBlocker quiet(this);
    const QString shown = lineEdit()->text();
    addItem(QString());
    if (auto* items = qobject_cast<QStandardItemModel*>(model()))
      items->item(0)->setFlags(Qt::NoItemFlags);
    setCurrentIndex(-1);
    lineEdit()->setText(shown);
    placeholder_ = true;
  }
  // The dropped list is made on first use; asking for it earlier would lay out every item at
  // start-up. Installing the same filter again changes nothing.
  view()->parentWidget()->installEventFilter(this);
  QComboBox::showPopup();
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched == view()->parentWidget()) RemovePlaceholder();
  return QComboBox::eventFilter(watched, event);
}

void TComboBox::RemovePlaceholder() {
  if (!placeholder_) return;
  placeholder_ = false;
  const QSignalBlocker quiet(this);
  const QString shown = lineEdit()->text();
  removeItem(0);
  lineEdit()->setText(shown);
}

void TComboBox::Picked() {
  // Qt has already shown the picked item's text.
  Dispatch(
      [this](TObject* sender) {
        if (OnClick) OnClick(sender);
        if (OnChange) OnChange(sender);
      },
      this);
}

void TComboBox::Edited() { Dispatch(OnChange, this); }

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(std::string_view text) {
  // Setting the same text would still reset the cursor and selection.
  const QString wanted = QString::fromUtf8(text);
  if (this->text() != wanted) setText(wanted);
}

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] { Dispatch(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Outside dialogs Qt's buttons ignore Enter; here Enter presses the focused button.
  if (IsEnter(event) && !event->isAutoRepeat()) {
    click();
    return event->accept();
  }
  QPushButton::keyPressEvent(event);
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}
