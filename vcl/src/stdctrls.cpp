// SPDX-License-Identifier: MIT
#include "vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <limits>
#include <utility>

#include "vcl/forms.h"

namespace {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// The keys with which a list moves its selection.
bool MovesSelection(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return !(event->modifiers() & Qt::AltModifier);  // Alt+Down and Alt+Up close the list
    default:
      return false;
  }
}

// Runs a handler the way every event of the layer is dispatched: a failure inside it is shown
// in the application's error box and the program goes on.
void Dispatch(const TNotifyEvent& handler, TObject* sender) {
  if (!handler) return;
  try {
    handler(sender);
  } catch (const std::exception& failure) {
    Application->ShowException(failure);
  }
}

// Writing the text a box already shows would still reset its cursor and selection; it must leave
// the box untouched.
void ShowText(QLineEdit& edit, const QString& text) {
  if (edit.text() != text) edit.setText(text);
}

// Qt empties or replaces a box's text when its list changes; the program's changes to the list
// must leave the shown text as it was.
class KeepShownText {
 public:
  explicit KeepShownText(QComboBox& box) : edit_(*box.lineEdit()), shown_(edit_.text()) {}
  KeepShownText(const KeepShownText&) = delete;
  KeepShownText& operator=(const KeepShownText&) = delete;
  ~KeepShownText() { ShowText(edit_, shown_); }

 private:
  QLineEdit& edit_;
  QString shown_;
};

}  // namespace

void TComboBoxItems::Clear() {
  const KeepShownText keep(box_);
  box_.clear();
}

void TComboBoxItems::Add(std::string_view text) {
  const KeepShownText keep(box_);
  const int before = box_.count();
  box_.addItem(QString::fromUtf8(text));
  if (box_.count() != before + 1) throw Exception("Unable to insert a line");
  // Qt makes the first item of an empty box current; nothing may be selected.
  if (box_.currentIndex() != -1) box_.setCurrentIndex(-1);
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
  connect(this, &QComboBox::activated, this, &TComboBox::Activated);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Edited);
}

std::string TComboBox::Text() const { return lineEdit()->text().toStdString(); }

void TComboBox::SetText(std::string_view text) { ShowText(*lineEdit(), QString::fromUtf8(text)); }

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
  // The dropped list is made on first use; asking for it earlier would lay out every item at
  // start-up.
  list_ = view();
  // Qt drops nothing for an empty list; the user sees one empty row that cannot be picked. The
  // items are Chinese names, and where Chinese comes from a taller fallback face than the box's
  // own, their rows are taller than an empty one: the row is measured as one holding Chinese.
  if (count() == 0) {
    const QSignalBlocker quiet(this);
    const KeepShownText keep(*this);
    addItem(QStringLiteral("臺"));
    setCurrentIndex(-1);
    if (auto* items = qobject_cast<QStandardItemModel*>(model())) {
      QStandardItem* row = items->item(0);
      row->setSizeHint(list_->sizeHintForIndex(row->index()));
      row->setText(QString());
      row->setFlags(Qt::NoItemFlags);
    }
    placeholder_ = true;
  }
  beforeClick_.reset();
  // Installed again at each drop, the filter stays ahead of Qt's own on the list, so that it sees
  // the list's keys and clicks first.
  list_->parentWidget()->installEventFilter(this);
  list_->installEventFilter(this);
  list_->viewport()->installEventFilter(this);
  QComboBox::showPopup();
}

bool TComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (list_ == nullptr) return QComboBox::eventFilter(watched, event);
  if (watched == list_->parentWidget()) {
    if (event->type() == QEvent::Hide) RemovePlaceholder();
  } else if (watched == list_ &&
             (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Qt picks the highlighted row on Enter, the first row even when nothing was moved to; the
    // arrows have picked already, so Enter only closes the list.
    if (event->type() == QEvent::ShortcutOverride && IsEnter(key)) {
      hidePopup();
      return true;
    }
    if (event->type() == QEvent::KeyPress && MovesSelection(key)) return MoveInDroppedList(key);
  } else if (watched == list_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    // Qt reports a click on the selected item as a pick; only a click that changes what the box
    // shows is one. Activated decides, once Qt has handled the click.
    beforeClick_ = Shown{currentIndex(), lineEdit()->text()};
  }
  return QComboBox::eventFilter(watched, event);
}

// In the dropped list Qt's arrows only move a highlight, which Enter turns into a pick; here each
// move of the selection is a pick at once, and the list stays open.
bool TComboBox::MoveInDroppedList(QKeyEvent* event) {
  // Move from the selection, not from wherever the pointer left the highlight.
  const QModelIndex selected =
      currentIndex() < 0 ? QModelIndex() : model()->index(currentIndex(), modelColumn());
  list_->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
  // The list moves its highlight as usual, past this filter.
  static_cast<QObject*>(list_)->event(event);
  const QModelIndex moved = list_->currentIndex();
  if (moved.isValid() && (moved.flags() & Qt::ItemIsEnabled)) PickRow(moved.row());
  return true;
}

void TComboBox::PickRow(int row) {
  if (row == currentIndex()) return;
  setCurrentIndex(row);  // shows the item's text
  RaisePick();
}

void TComboBox::Activated(int row) {
  const std::optional<Shown> before = std::exchange(beforeClick_, std::nullopt);
  if (before && before->row == row && before->text == itemText(row)) return;
  RaisePick();  // Qt has already shown the picked item's text
}

void TComboBox::RaisePick() {
  Dispatch(
      [this](TObject* sender) {
        if (OnClick) OnClick(sender);
        if (OnChange) OnChange(sender);
      },
      this);
}

void TComboBox::Edited() { Dispatch(OnChange, this); }

void TComboBox::RemovePlaceholder() {
  if (!placeholder_) return;
  placeholder_ = false;
  const QSignalBlocker quiet(this);
  const KeepShownText keep(*this);
  removeItem(0);
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::SetText(std::string_view text) { ShowText(*this, QString::fromUtf8(text)); }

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
