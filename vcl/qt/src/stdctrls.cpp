// SPDX-License-Identifier: MIT
#include "vcl/stdctrls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <limits>
#include <utility>

#include "vcl/forms.h"

namespace {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// F4, Alt+Down and Alt+Up drop the list or close it, and pick nothing.
bool TogglesList(const QKeyEvent* event) {
  if (event->key() == Qt::Key_F4) return event->modifiers() == Qt::NoModifier;
  return (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
         event->modifiers() & Qt::AltModifier;
}

// The keys that close a dropped list without a pick.
bool ClosesList(const QKeyEvent* event) { return IsEnter(event) || TogglesList(event); }

// The keys that move the selection, dropped list or not; Home and End belong to the edit field.
bool MovesSelection(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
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

// Draws the box's selected item as the list's selection, and the row under the pointer only as a
// hover: Qt draws the row under the pointer, or on a first drop the first row, as if selected.
class TComboBox::ListRows : public QStyledItemDelegate {
 public:
  explicit ListRows(TComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem row = option;
    row.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (index.row() == box_.currentIndex()) {
      row.state |= QStyle::State_Selected;
    } else if (index.row() == box_.rowUnderPointer_) {
      QColor hover = option.palette.color(QPalette::Highlight);
      hover.setAlpha(48);
      painter->fillRect(option.rect, hover);
    }
    QStyledItemDelegate::paint(painter, row, index);
  }

 private:
  const TComboBox& box_;
};

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  // Qt completes typed text inline from the list; the box must show exactly what was typed.
  setCompleter(nullptr);
  // Qt would append the typed text to the list on Return.
  setInsertPolicy(NoInsert);
  // Qt selects the item equal to the typed text when editing finishes (Return, leaving the
  // box) and reports it as a pick; only the user's own pick may do that.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  setMaxVisibleItems(8);
  // Qt cuts the text at 32767 characters; the box sets no limit of its own.
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  // activated and textEdited come from the user's actions only, never from the program's.
  connect(this, &QComboBox::activated, this, &TComboBox::Activated);
  connect(lineEdit(), &QLineEdit::textEdited, this, &TComboBox::Edited);
  connect(this, &QComboBox::currentIndexChanged, this, [this] { shownChanged_ = true; });
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { shownChanged_ = true; });
}

std::string TComboBox::Text() const { return lineEdit()->text().toStdString(); }

void TComboBox::SetText(std::string_view text) { ShowText(*lineEdit(), QString::fromUtf8(text)); }

void TComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  // Like a desktop box, the whole text is selected when the focus arrives from the keyboard or
  // with the window, so that typing replaces it; Qt selects it only on Tab. A click places the
  // cursor, and the focus coming back from the edit field's menu keeps the selection it had.
  if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
    lineEdit()->selectAll();
}

void TComboBox::keyPressEvent(QKeyEvent* event) {
  if (TogglesList(event)) {
    showPopup();
    return event->accept();
  }
  // From no selection Qt's Up finds no row; any move picks the first.
  if (MovesSelection(event) && currentIndex() < 0) {
    if (count() > 0) PickRow(0);
    return event->accept();
  }
  QComboBox::keyPressEvent(event);
}

void TComboBox::showPopup() {
  // The dropped list is made on first use; asking for it earlier would lay out every item at
  // start-up.
  if (list_ == nullptr) {
    list_ = view();
    setItemDelegate(new ListRows(*this));
    // An input method serves the list, which holds the keyboard, on behalf of the edit field.
    list_->setAttribute(Qt::WA_InputMethodEnabled);
  }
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
  rowUnderPointer_ = -1;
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
  } else if (watched == list_) {
    switch (event->type()) {
      case QEvent::ShortcutOverride:
        // Qt picks the highlighted row on Enter, and from 6.8 on F4 and Alt+Down too, as soon as
        // they are offered as shortcuts, the first row even when nothing was moved to. Kept from
        // Qt, they arrive as keys and only close the list.
        return ClosesList(static_cast<QKeyEvent*>(event));
      case QEvent::KeyPress:
        return KeyInDroppedList(static_cast<QKeyEvent*>(event));
      case QEvent::InputMethod:
        QCoreApplication::sendEvent(lineEdit(), event);
        return true;
      case QEvent::InputMethodQuery:
        AnswerForTheEditField(static_cast<QInputMethodQueryEvent*>(event));
        return true;
      default:
        break;
    }
  } else if (watched == list_->viewport()) {
    if (event->type() == QEvent::MouseButtonRelease) {
      // Qt takes a release on the selected item as a pick; Activated tells whether it changed
      // anything.
      shownChanged_ = false;
    } else if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
      const int row =
          event->type() == QEvent::Leave
              ? -1
              : list_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint()).row();
      if (std::exchange(rowUnderPointer_, row) != row) list_->viewport()->update();
    }
  }
  return QComboBox::eventFilter(watched, event);
}

// The edit field keeps the keyboard while the list is dropped, as in a desktop box: the list
// takes the keys that move its selection or close it, and the edit field every other.
bool TComboBox::KeyInDroppedList(QKeyEvent* event) {
  // The arrows have picked already: Enter, like F4, Alt+Down and Alt+Up, only closes the list.
  if (ClosesList(event)) {
    hidePopup();
    return true;
  }
  if (MovesSelection(event)) return MoveInDroppedList(event);
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return false;
    default:
      QCoreApplication::sendEvent(lineEdit(), event);
      return true;
  }
}

// An input method asks the list, which holds the keyboard, what it asks of a text field: the edit
// field answers, its places given where the list is.
void TComboBox::AnswerForTheEditField(QInputMethodQueryEvent* query) {
  QCoreApplication::sendEvent(lineEdit(), query);
  const QPoint offset = list_->mapFromGlobal(lineEdit()->mapToGlobal(QPoint(0, 0)));
  for (const Qt::InputMethodQuery place :
       {Qt::ImCursorRectangle, Qt::ImAnchorRectangle, Qt::ImInputItemClipRectangle}) {
    if (query->queries() & place)
      query->setValue(place, query->value(place).toRectF().translated(offset));
  }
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

void TComboBox::Activated() {
  // A click on the item the box shows, while it shows the item's text, changes nothing and is
  // no pick. Every other activation has changed the selection or the text: the keyboard's
  // always moves the selection.
  if (!shownChanged_) return;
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

void TEdit::Announce() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(this, text());
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#endif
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
