// SPDX-License-Identifier: MIT
#include <QAbstractItemView>
#include <QAccessible>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QValidator>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "named_box.h"
#include "qt_texts.h"
#include "screen_readers_untold.h"
#include "told_as_notification.h"
#include "vcl/combobox_keys.h"
#include "widget_peers.h"

namespace {

bool IsEnter(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

vcl::Key KeyOf(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      return vcl::Key::Up;
    case Qt::Key_Down:
      return vcl::Key::Down;
    case Qt::Key_PageUp:
      return vcl::Key::PageUp;
    case Qt::Key_PageDown:
      return vcl::Key::PageDown;
    case Qt::Key_Home:
      return vcl::Key::Home;
    case Qt::Key_End:
      return vcl::Key::End;
    case Qt::Key_F4:
      return vcl::Key::F4;
    case Qt::Key_F10:
      return vcl::Key::F10;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vcl::Key::Enter;
    case Qt::Key_Escape:
      return vcl::Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vcl::Key::Tab;
    default:
      return vcl::Key::Other;
  }
}

vcl::Modifiers ModifiersOf(const QKeyEvent* event) {
  const Qt::KeyboardModifiers held = event->modifiers();
  return {.alt = held.testFlag(Qt::AltModifier),
          .ctrl = held.testFlag(Qt::ControlModifier),
          .shift = held.testFlag(Qt::ShiftModifier)};
}

// Asks for the menu of the field with the focus as the platform asks on the Menu key: Qt opens it
// at the field's caret.
void OpenEditMenu(const QWidget& widget) {
  QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {});
  QCoreApplication::sendEvent(widget.window()->windowHandle(), &request);
}

// The system's single-line edit field keeps a pasted or dropped text only up to its first line
// break; Qt keeps the breaks, unseen, in the text. The text never holds a break, so the first
// one in it lies in what was just inserted, which ends at the cursor.
class FirstLineOnly : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& cursor) const override {
    // Searched for by hand: a regular expression would load its engine at start-up, when the
    // boxes' texts are first set.
    const auto isBreak = [](QChar c) { return c == u'\r' || c == u'\n'; };
    const auto found = std::ranges::find_if(std::as_const(text), isBreak);
    if (found != text.cend()) {
      const qsizetype cut = found - text.cbegin();
      text.remove(cut, std::max<qsizetype>(cursor - cut, 1));
      cursor = int(cut);
    }
    return Acceptable;
  }
};

}  // namespace

namespace vcl::qt {

ComboBox::ComboBox(ComboBoxEvents& events, QWidget& form) : QComboBox(&form), events_(events) {
  setEditable(true);
  // Qt completes typed text inline from the list; the box must show exactly what was typed.
  setCompleter(nullptr);
  // Qt would append the typed text to the list on Return.
  setInsertPolicy(NoInsert);
  // Qt selects the item equal to the typed text when editing finishes (Return, leaving the
  // box) and reports it as a pick; only the user's own pick may do that.
  disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
  // Qt makes the first item of an empty box current, and shows its text, unless the box has a
  // placeholder; an editable box never draws it.
  setPlaceholderText(QStringLiteral(" "));
  // Qt cuts the text at 32767 characters; the box sets no limit of its own.
  lineEdit()->setMaxLength(std::numeric_limits<int>::max());
  lineEdit()->setValidator(new FirstLineOnly(this));
  // Its menu needs Qt's texts in the window's language (a right click; the menu key comes through
  // the box, contextMenuEvent).
  lineEdit()->installEventFilter(this);
  // The wheel over the box neither picks nor takes the focus.
  setFocusPolicy(Qt::StrongFocus);
  // activated and textEdited come from the user's actions only, never from the program's; what an
  // input method does is told with its composition.
  connect(this, &QComboBox::activated, this, [this](int row) { events_.ItemClicked(row); });
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!inputMethodEditing_) events_.Edited(text.toStdString());
  });
}

void ComboBox::Describe(const TControlDescription& described) { DescribeWidget(*this, described); }

std::string ComboBox::Text() const { return lineEdit()->text().toStdString(); }

// Orca 43 takes an edit field that once had the focus for focused still, and follows its caret
// away from the box the user is in. The user hears the new text on coming to the box.
template <class Change>
void ComboBox::ChangeEditField(Change change) {
  std::optional<ScreenReadersUntold> elsewhere;
  // The box keeps the form's focus while its list is dropped.
  if (window()->focusWidget() != this) elsewhere.emplace();
  change(*lineEdit());
}

void ComboBox::ShowText(std::string_view text) {
  ChangeEditField([text](QLineEdit& field) { field.setText(QString::fromUtf8(text)); });
}

// Qt empties the shown text when the current item or the last row is removed; the program's
// changes to the list must leave the text alone. Kept from the box, the change reaches the list
// when the list is next laid out.
template <class Change>
void ComboBox::ChangeListQuietly(Change change) {
  {
    const QSignalBlocker quiet(model());
    change();
  }
  if (list_ != nullptr) list_->reset();
}

void ComboBox::ClearItems() {
  RemovePlaceholder();
  ChangeListQuietly([this] { model()->removeRows(0, model()->rowCount()); });
}

bool ComboBox::AddItem(std::string_view text) {
  RemovePlaceholder();
  const int before = count();
  addItem(QString::fromUtf8(text));
  return count() == before + 1;
}

// In the dropped list the selection is also the list's current row, which the list scrolls to.
// Once the list is closing, its current row is Qt's to pick from.
void ComboBox::ShowSelection(int index) {
  if (currentIndex() != index) setCurrentIndex(index);
  if (dropped_ && index >= 0) {
    const QModelIndex selected = model()->index(index, modelColumn());
    list_->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    list_->scrollTo(selected);
  }
}

void ComboBox::ShowRows(int rows) { setMaxVisibleItems(rows); }

void ComboBox::ShowList(bool dropped) {
  if (dropped)
    showPopup();
  else
    hidePopup();
}

void ComboBox::ShowCaret(Caret caret) {
  ChangeEditField([caret](QLineEdit& field) {
    if (caret == Caret::AtStart)
      field.setCursorPosition(0);
    else
      field.end(false);
  });
}

EditSelection ComboBox::Selection() const {
  const QLineEdit& field = *lineEdit();
  const int caret = field.cursorPosition();
  if (!field.hasSelectedText()) return {.anchor = caret, .caret = caret};
  const int start = field.selectionStart();
  return {.anchor = caret == start ? field.selectionEnd() : start, .caret = caret};
}

void ComboBox::Select(EditSelection selection) {
  ChangeEditField([selection](QLineEdit& field) {
    field.setSelection(selection.anchor, selection.caret - selection.anchor);
  });
}

// Draws the box's selected item as the list's selection, and the row under the pointer only as a
// hover: Qt draws the row under the pointer, or on a first drop the first row, as if selected.
class ComboBox::ListRows : public QStyledItemDelegate {
 public:
  explicit ListRows(ComboBox& box) : QStyledItemDelegate(&box), box_(box) {}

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
  const ComboBox& box_;
};

void ComboBox::focusInEvent(QFocusEvent* event) {
  // Qt tells screen readers of the focus next, and they read the box with its text. Told of the
  // selection first, Orca 43 reads the text, then the box and its text again.
  const ScreenReadersUntold selection;
  QComboBox::focusInEvent(event);
  // Like a desktop box, the whole text is selected when the focus arrives from the keyboard or
  // with the window, so that typing replaces it; Qt selects it only on Tab. A click places the
  // cursor, and the focus coming back from the edit field's menu keeps the selection it had.
  if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::PopupFocusReason)
    lineEdit()->selectAll();
}

// Leaving, the edit field drops its selection; told of it, Orca says so of a box the user has left.
void ComboBox::focusOutEvent(QFocusEvent* event) {
  const ScreenReadersUntold left;
  QComboBox::focusOutEvent(event);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
  const int before = currentIndex();
  switch (events_.KeyDown(KeyOf(event), ModifiersOf(event))) {
    case vcl::KeyAction::Leave:
    case vcl::KeyAction::Edit:
      return QComboBox::keyPressEvent(event);
    case vcl::KeyAction::Move:
      // In the dropped list, screen readers follow the list's own selection.
      if (currentIndex() != before) TellScreenReadersOfPick(*this);
      return event->accept();
    case vcl::KeyAction::OpenMenu:
      OpenEditMenu(*this);
      return event->accept();
    default:
      return event->accept();
  }
}

// Told of the composition before Qt takes a selected text out for it, and of its end after the
// committed text is in.
void ComboBox::inputMethodEvent(QInputMethodEvent* event) {
  const bool composes = !event->preeditString().isEmpty();
  if (composes) events_.Composing();
  inputMethodEditing_ = true;
  QComboBox::inputMethodEvent(event);
  inputMethodEditing_ = false;
  if (composes && event->commitString().isEmpty()) return;
  events_.CompositionEnded(!event->commitString().isEmpty());
  if (composes) events_.Composing();
}

// The menu key opens the edit field's menu through the box, which hands the event to the field
// directly, past its event filter.
void ComboBox::contextMenuEvent(QContextMenuEvent* event) {
  UseQtTextsOf(*this);
  QComboBox::contextMenuEvent(event);
}

// Qt's own box would pick with the wheel; where the box lets the wheel go on, the list scrolls.
void ComboBox::wheelEvent(QWheelEvent* event) {
  if (events_.WheelTurned() && list_ != nullptr)
    QCoreApplication::sendEvent(list_->viewport(), event);
  else
    event->ignore();
}

void ComboBox::showPopup() {
  // The list takes the focus, and an input method would commit a composition pending in the edit
  // field whenever it sees the focus go, after the pick perhaps: it is committed now.
  QGuiApplication::inputMethod()->commit();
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
    ChangeListQuietly([this] { addItem(QStringLiteral("臺")); });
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
  dropped_ = true;
  events_.ListDropped();
  // Qt makes the first row current when a list that has none takes the focus: screen readers
  // would hear of that row as the list drops, and the first Down onto it would change nothing and
  // be heard as nothing. Set, if only to none, the current row is not Qt's to choose.
  if (currentIndex() < 0) list_->setCurrentIndex(QModelIndex());
  QComboBox::showPopup();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::ContextMenu) UseQtTextsOf(*this);
  if (list_ == nullptr) return QComboBox::eventFilter(watched, event);
  if (watched == list_->parentWidget()) {
    if (event->type() == QEvent::Hide) {
      RemovePlaceholder();
      dropped_ = false;
      events_.ListClosed();
    }
  } else if (watched == list_) {
    switch (event->type()) {
      case QEvent::ShortcutOverride: {
        // Qt picks the highlighted row on Enter, and from 6.8 on F4 (with any modifier) and
        // Alt+Down too, as soon as they are offered as shortcuts, the first row even when nothing
        // was moved to. Kept from Qt, they arrive as keys for the box to decide.
        const auto* key = static_cast<QKeyEvent*>(event);
        const vcl::KeyAction action = vcl::ComboBoxKeyAction(KeyOf(key), ModifiersOf(key), true);
        return action != vcl::KeyAction::Edit && action != vcl::KeyAction::Move;
      }
      case QEvent::KeyPress:
        return KeyInDroppedList(static_cast<QKeyEvent*>(event));
      case QEvent::InputMethod:
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
      case QEvent::InputMethodQuery:
        AnswerForTheEditField(static_cast<QInputMethodQueryEvent*>(event));
        return true;
      default:
        break;
    }
  } else if (watched == list_->viewport()) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Leave) {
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
bool ComboBox::KeyInDroppedList(QKeyEvent* event) {
  switch (events_.KeyDown(KeyOf(event), ModifiersOf(event))) {
    case vcl::KeyAction::Leave:
      // The dropped list held the keyboard, so neither the focus chain nor the window manager
      // saw Tab or Alt+F4.
      if (event->key() == Qt::Key_F4)
        window()->close();
      else
        focusNextPrevChild(event->key() == Qt::Key_Tab &&
                           !(event->modifiers() & Qt::ShiftModifier));
      return true;
    case vcl::KeyAction::Edit:
      QCoreApplication::sendEvent(lineEdit(), event);
      return true;
    case vcl::KeyAction::OpenMenu:
      OpenEditMenu(*this);
      return true;
    default:
      return true;
  }
}

// An input method asks the list, which holds the keyboard, what it asks of a text field: the edit
// field answers, its places given where the list is.
void ComboBox::AnswerForTheEditField(QInputMethodQueryEvent* query) {
  QCoreApplication::sendEvent(lineEdit(), query);
  const QPoint offset = list_->mapFromGlobal(lineEdit()->mapToGlobal(QPoint(0, 0)));
  for (const Qt::InputMethodQuery place :
       {Qt::ImCursorRectangle, Qt::ImAnchorRectangle, Qt::ImInputItemClipRectangle}) {
    if (query->queries() & place)
      query->setValue(place, query->value(place).toRectF().translated(offset));
  }
}

void ComboBox::RemovePlaceholder() {
  if (!std::exchange(placeholder_, false)) return;
  ChangeListQuietly([this] { model()->removeRows(0, 1); });
}

void Edit::Describe(const TControlDescription& described) {
  DescribeWidget(*this, described);
  setReadOnly(described.ReadOnly);
}

// Qt tells screen readers of the focus next, and they read the field with its text. Told of the
// selection that a Tab gives it first, Orca 43 reads the text, then the field and its text again.
void Edit::focusInEvent(QFocusEvent* event) {
  const ScreenReadersUntold selection;
  QLineEdit::focusInEvent(event);
}

// Leaving, the field drops its selection; told of it, Orca says so of a field the user has left.
void Edit::focusOutEvent(QFocusEvent* event) {
  const ScreenReadersUntold left;
  QLineEdit::focusOutEvent(event);
}

void Edit::keyPressEvent(QKeyEvent* event) {
  if (!vcl::OpensEditMenu(KeyOf(event), ModifiersOf(event))) return QLineEdit::keyPressEvent(event);
  OpenEditMenu(*this);
  event->accept();
}

// Qt gives an input method's text to a read-only field too.
void Edit::inputMethodEvent(QInputMethodEvent* event) {
  if (isReadOnly())
    event->ignore();
  else
    QLineEdit::inputMethodEvent(event);
}

void Edit::contextMenuEvent(QContextMenuEvent* event) {
  UseQtTextsOf(*this);
  QLineEdit::contextMenuEvent(event);
}

void Edit::Announce() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent announcement(this, text());
  announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
  QAccessible::updateAccessibility(&announcement);
#else
  TellAsNotification(*window(), text());
#endif
}

Button::Button(ButtonEvents& events, QWidget& form) : QPushButton(&form), events_(events) {
  connect(this, &QPushButton::clicked, this, [this] { events_.Clicked(); });
}

void Button::Describe(const TControlDescription& described) { DescribeWidget(*this, described); }

// Outside dialogs Qt's buttons ignore Enter.
void Button::keyPressEvent(QKeyEvent* event) {
  if (!IsEnter(event)) return QPushButton::keyPressEvent(event);
  events_.EnterPressed(event->isAutoRepeat());
  event->accept();
}

void Label::Describe(const TControlDescription& described) { DescribeWidget(*this, described); }

}  // namespace vcl::qt

namespace vcl {

std::unique_ptr<ComboBoxPeer> MakeComboBoxPeer(ComboBoxEvents& events, FormPeer& form) {
  return std::make_unique<qt::ComboBox>(events, static_cast<qt::Form&>(form));
}

std::unique_ptr<EditPeer> MakeEditPeer(FormPeer& form) {
  return std::make_unique<qt::Edit>(static_cast<qt::Form&>(form));
}

std::unique_ptr<ControlPeer> MakeButtonPeer(ButtonEvents& events, FormPeer& form) {
  return std::make_unique<qt::Button>(events, static_cast<qt::Form&>(form));
}

std::unique_ptr<ControlPeer> MakeLabelPeer(FormPeer& form) {
  return std::make_unique<qt::Label>(static_cast<qt::Form&>(form));
}

}  // namespace vcl
