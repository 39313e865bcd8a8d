// SPDX-License-Identifier: MIT
// The shared tests' input as Qt Test's events on Qt's widgets.
#include "driver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringListModel>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWheelEvent>
#include <utility>

#include "input.h"
#include "vcl/qt/widgets.h"

namespace driver {

using vcl::qt::PlainColor;
using vcl::qt::WidgetOf;

namespace {

// A dropped list holds the keyboard.
QWidget* KeyboardOf(TComboBox& box) {
  if (WidgetOf(box).view()->isVisible()) return WidgetOf(box).view();
  // Focus is taken only when the box does not have it yet. A second call then leaves the caret and
  // selection as the last input left them, so keys such as Shift+End followed by typing act on one
  // selection.
  if (!WidgetOf(box).hasFocus()) {
    WidgetOf(box).setFocus(Qt::MouseFocusReason);
    // A box entered afresh starts with the caret behind its text and nothing selected, whatever
    // the focus change selected, so typed text is appended.
    WidgetOf(box).lineEdit()->end(false);
  }
  return &WidgetOf(box);
}

// Only Tab looks at the held modifiers. QtModifiers still reports Shift beside it, so Shift+Tab
// arrives as Backtab with Shift held, as from a keyboard.
Qt::Key QtKey(vcl::Key key, const vcl::Modifiers& held) {
  switch (key) {
    case vcl::Key::Up:
      return Qt::Key_Up;
    case vcl::Key::Down:
      return Qt::Key_Down;
    case vcl::Key::PageUp:
      return Qt::Key_PageUp;
    case vcl::Key::PageDown:
      return Qt::Key_PageDown;
    case vcl::Key::Home:
      return Qt::Key_Home;
    case vcl::Key::End:
      return Qt::Key_End;
    case vcl::Key::F4:
      return Qt::Key_F4;
    case vcl::Key::F10:
      return Qt::Key_F10;
    case vcl::Key::Enter:
      return Qt::Key_Return;
    case vcl::Key::Escape:
      return Qt::Key_Escape;
    case vcl::Key::Tab:
      // Qt names Shift+Tab a key of its own.
      return held.shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case vcl::Key::Other:
      break;
  }
  // Other becomes a plain letter key. Without modifiers it types into an edit field, and with Ctrl
  // it is the shortcut that selects all.
  return Qt::Key_A;
}

Qt::KeyboardModifiers QtModifiers(const vcl::Modifiers& held) {
  Qt::KeyboardModifiers modifiers;
  modifiers.setFlag(Qt::AltModifier, held.alt);
  modifiers.setFlag(Qt::ControlModifier, held.ctrl);
  modifiers.setFlag(Qt::ShiftModifier, held.shift);
  return modifiers;
}

}  // namespace

std::unique_ptr<TForm> MakeForm(const TFormDescription& description) {
  return std::make_unique<TForm>(nullptr, description);
}

void ShowWithFocus(TForm& form, TComboBox& box) {
  WidgetOf(form).show();
  // show() returns before the window is on the screen, so wait for it. A timeout fails the test
  // but lets it run on, as EXPECT does not return.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&WidgetOf(form)));
  WidgetOf(box).setFocus();
}

void CloseList(TComboBox& box) { WidgetOf(box).hidePopup(); }

bool Shown(const TForm& form) { return WidgetOf(form).isVisible(); }

void Show(TForm& form) {
  WidgetOf(form).show();
  // Unlike ShowWithFocus, this waits until the window is active, because
  // QApplication::focusWidget(), which PressTab and HasFocus rely on, names a widget only in an
  // active window.
  WidgetOf(form).activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&WidgetOf(form)));
}

void Type(TComboBox& box, std::string_view text) {
  input::Type(KeyboardOf(box), QString::fromUtf8(text));
}

void Press(TComboBox& box, vcl::Key key, vcl::Modifiers held) {
  // The target is looked up anew for each press: Alt+Down goes to the closed box, and the Down
  // after it goes to the list that the first one dropped.
  QTest::keyClick(KeyboardOf(box), QtKey(key, held), QtModifiers(held));
}

namespace {

// Sends straight to the target without moving the focus; a caller that needs the focus there sets
// it first. SelectToEnd extends from the present caret, so what it selects depends on the keys
// before it.
void PressEditKey(QWidget* target, EditKey key) {
  switch (key) {
    case EditKey::Left:
      return QTest::keyClick(target, Qt::Key_Left);
    case EditKey::Backspace:
      return QTest::keyClick(target, Qt::Key_Backspace);
    case EditKey::Delete:
      return QTest::keyClick(target, Qt::Key_Delete);
    case EditKey::SelectToEnd:
      return QTest::keyClick(target, Qt::Key_End, Qt::ShiftModifier);
    case EditKey::SelectAll:
      return QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    case EditKey::Cut:
      return QTest::keyClick(target, Qt::Key_X, Qt::ControlModifier);
  }
}

}  // namespace

void Press(TComboBox& box, EditKey key) { PressEditKey(KeyboardOf(box), key); }

// Qt's input methods send their texts to the widget with the keyboard focus.
void Commit(TComboBox& box, std::string_view text) {
  input::Commit(KeyboardOf(box), QString::fromUtf8(text));
}

void Compose(TComboBox& box, std::string_view composition) {
  input::Compose(KeyboardOf(box), QString::fromUtf8(composition));
}

void CancelComposition(TComboBox& box) { input::Compose(KeyboardOf(box), {}); }

void Type(TEdit& edit, std::string_view text) {
  input::Type(&WidgetOf(edit), QString::fromUtf8(text));
}

void Press(TEdit& edit, EditKey key) { PressEditKey(&WidgetOf(edit), key); }

void Press(TEdit& edit, vcl::Key key, vcl::Modifiers held) {
  // Tab moves on from the window's focus widget, not from the widget that received the key, so the
  // field must hold the focus before the press.
  WidgetOf(edit).setFocus();
  QTest::keyClick(&WidgetOf(edit), QtKey(key, held), QtModifiers(held));
}

// Qt's edit fields open their menu as a popup, which takes no loop of its own.
bool OpensEditMenu(const std::function<void()>& action) {
  action();
  // The action has to return with its menu still open. A dropped list is a popup as well, but no
  // QMenu, so it gives false and stays open; a menu that is found is closed, or it would take the
  // input of the next steps.
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) return false;
  menu->close();
  return true;
}

void Paste(TComboBox& box, std::string_view text) {
  // The text replaces what the clipboard held and stays there after the call.
  QApplication::clipboard()->setText(QString::fromUtf8(text));
  QTest::keyClick(KeyboardOf(box), Qt::Key_V, Qt::ControlModifier);
}

void ClickArrow(TComboBox& box) {
  // A click on the arrow toggles the list. While the list is down it is a popup that gets the
  // mouse first, so that click takes another route than the one that drops the list.
  if (WidgetOf(box).view()->isVisible())
    input::ClickWhileDropped(&WidgetOf(box), &WidgetOf(box), input::ArrowButton(&WidgetOf(box)));
  else
    input::Drop(&WidgetOf(box));
}

void ClickItem(TComboBox& box, int row) { input::ClickItem(&WidgetOf(box), row); }

void HoverItem(TComboBox& box, int row) {
  // visualRect() is in the viewport's coordinates, so the move is sent to the viewport and not to
  // the view. No button is pressed, and the list should be down with the row in sight.
  QTest::mouseMove(WidgetOf(box).view()->viewport(),
                   WidgetOf(box).view()->visualRect(WidgetOf(box).model()->index(row, 0)).center());
}

void ReleaseOffTheList(TComboBox& box, int row) { input::ReleaseOffTheList(&WidgetOf(box), row); }

void ClickOutside(TComboBox& box, TButton& button) {
  // The point is in the coordinates of the button, the widget under the pointer, not in those of
  // the box.
  input::ClickWhileDropped(&WidgetOf(box), &WidgetOf(button), WidgetOf(button).rect().center());
}

void Wheel(TComboBox& box) {
  // The pointer may be over the box's frame and arrow or over its edit field, so each gets one
  // notch of its own. The delta of -120 is in eighths of a degree: 15 degrees, towards the user.
  for (QWidget* under :
       {static_cast<QWidget*>(&WidgetOf(box)), static_cast<QWidget*>(WidgetOf(box).lineEdit())}) {
    const QPointF middle = under->rect().center();
    QWheelEvent wheel(middle, under->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);
  }
}

void Click(TButton& button) { QTest::mouseClick(&WidgetOf(button), Qt::LeftButton); }

bool Dropped(const TComboBox& box) { return WidgetOf(box).view()->isVisible(); }

std::vector<std::string> Items(const TComboBox& box) {
  // Read from the Qt widget and not from the box's Items, so that a test sees the rows that are
  // really in the list.
  std::vector<std::string> items;
  items.reserve(std::size_t(WidgetOf(box).count()));
  for (int row = 0; row < WidgetOf(box).count(); ++row)
    items.push_back(WidgetOf(box).itemText(row).toStdString());
  return items;
}

// Qt gives -1 when no row is picked.
int Selected(const TComboBox& box) { return WidgetOf(box).currentIndex(); }

int Count(const TComboBox& box) { return WidgetOf(box).count(); }

int DroppedRows(TComboBox& box) {
  // F4 toggles, so the list must be closed on entry. It goes to the box itself and the closing one
  // to the view, which has the keyboard by then. The measuring lies between them, as the viewport
  // gets its height from the drop.
  QTest::keyClick(&WidgetOf(box), Qt::Key_F4);
  QAbstractItemView* view = WidgetOf(box).view();
  // An empty list holds its one empty row while dropped.
  const int rowHeight = view->sizeHintForRow(0);
  // Counts whole rows, taking the first row's height for them all: a viewport of 170 pixels with
  // rows of 20 gives 8. A height of zero or less, which Qt gives when there is no row to measure,
  // counts as no rows instead of dividing by it.
  const int rows = rowHeight > 0 ? view->viewport()->height() / rowHeight : 0;
  QTest::keyClick(view, Qt::Key_F4);
  return rows;
}

// Counted in QString's UTF-16 units, not in the bytes of the UTF-8 strings used elsewhere here:
// behind "臺北" the caret is at 2, though the std::string has 6 bytes.
int Caret(const TComboBox& box) { return WidgetOf(box).lineEdit()->cursorPosition(); }

std::string SelectedText(const TComboBox& box) {
  return WidgetOf(box).lineEdit()->selectedText().toStdString();
}

namespace {

// Qt takes a plain function as its update handler, which can capture nothing, so the field and the
// texts are kept here. TextsShownWhile sets and clears both, so calls of it must not be nested.
const QLineEdit* watchedField = nullptr;
std::vector<std::string> textsHeard;

// What screen readers are told of the field: each change of its text, after which they read it.
void HearTextChanges(QAccessibleEvent* event) {
  const QAccessible::Event type = event->type();
  // Events of other widgets come through the same handler and are passed over. The whole text is
  // stored, not the piece inserted or removed, so one edit that sends two events is stored twice.
  if (event->object() == watchedField &&
      (type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
       type == QAccessible::TextUpdated))
    textsHeard.push_back(watchedField->text().toStdString());
}

}  // namespace

// Over the accessibility events where Qt sends them. Without a platform that takes them (the
// offscreen one before Qt 6.8) Qt sends none; it would send one for each change of the text that
// it signals as textChanged, which is watched instead.
std::vector<std::string> TextsShownWhile(TComboBox& box, const std::function<void()>& action) {
  // The field is set and the old texts are dropped before listening starts, so that only what the
  // action causes is kept.
  watchedField = WidgetOf(box).lineEdit();
  textsHeard.clear();
  QMetaObject::Connection watch;
  if (QAccessible::isActive())
    QAccessible::installUpdateHandler(HearTextChanges);
  else
    watch = QObject::connect(watchedField, &QLineEdit::textChanged,
                             [](const QString& text) { textsHeard.push_back(text.toStdString()); });
  action();
  // Both ways of listening are undone whichever was used: disconnecting an empty connection does
  // nothing. A connection left in place would go on adding texts during later actions.
  QAccessible::installUpdateHandler(nullptr);
  QObject::disconnect(watch);
  watchedField = nullptr;
  // Hands the texts over and leaves the shared list empty.
  return std::exchange(textsHeard, {});
}

namespace {

class LimitedList : public QStringListModel {
 public:
  LimitedList(int capacity, QObject* parent) : QStringListModel(parent), capacity_(capacity) {}
  bool insertRows(int row, int count, const QModelIndex& parent) override {
    // Refuses before the base class announces any change, so views hear nothing and QComboBox adds
    // no row. With a capacity of 3, a third row makes 3 and fits, while a fourth makes 4 and is
    // refused. Only insertion is limited; setStringList() does not pass through here.
    if (rowCount() + count > capacity_) return false;
    return QStringListModel::insertRows(row, count, parent);
  }

 private:
  int capacity_;
};

}  // namespace

// A new model empties the text that Qt shows; the box's text stays.
void LimitList(TComboBox& box, int capacity) {
  // Must be read before setModel(), which clears it. The new model also starts without rows, so
  // items put in earlier are no longer in the widget. The box is the model's parent and deletes
  // it.
  const QString shown = WidgetOf(box).lineEdit()->text();
  WidgetOf(box).setModel(new LimitedList(capacity, &WidgetOf(box)));
  // setText() signals textChanged but not textEdited, so putting the text back does not pass for
  // typing.
  WidgetOf(box).lineEdit()->setText(shown);
}

const char* CannotShow(Limit limit) {
  // Decided by the Qt version compiled against, not the one loaded. The reason is a string literal
  // that the caller must not free; null means that the limit does not apply.
  if (limit == Limit::Announcements && QT_VERSION < QT_VERSION_CHECK(6, 8, 0))
    return "Qt " QT_VERSION_STR
           " has no accessibility announcements (since 6.8) and sends no "
           "accessibility events on the offscreen platform; the listening test hears the "
           "notification that stands for an announcement there";
  return nullptr;
}

namespace {

// Holds the announcements of every object with their sender. The sender's address is only
// compared, never followed, so it may outlive its object.
std::vector<std::pair<const QObject*, std::string>> announced;

}  // namespace

std::vector<std::string> AnnouncedWhile(const TEdit& edit, const std::function<void()>& action) {
  announced.clear();
  QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before 6.8 the handler hears nothing and AnnouncedWhile returns an empty list, the case for
    // which CannotShow gives a reason.
    Q_UNUSED(event);
#else
    if (event->type() == QAccessible::Announcement)
      announced.emplace_back(
          event->object(),
          static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
#endif
  });
  action();
  QAccessible::installUpdateHandler(nullptr);
  std::vector<std::string> texts;
  // The sender is sorted out only now, because the handler cannot capture the field. The texts
  // keep the order in which they were announced.
  for (const auto& [object, text] : announced)
    if (object == &WidgetOf(edit)) texts.push_back(text);
  return texts;
}

namespace {

QWidget& ControlOf(const TForm& form, std::string_view name) {
  // The result is dereferenced at once, so the name must be that of a control on the form.
  return WidgetOf(*vcl::FindControl<TControl>(form, name));
}

}  // namespace

FormShown ShownOf(const TForm& form) {
  const qreal ratio = WidgetOf(form).devicePixelRatioF();
  const QWidget& window = WidgetOf(form);
  const Qt::WindowFlags flags = window.windowFlags();
  // The position is converted to device pixels, while the size stays in Qt's logical ones: at a
  // ratio of 2, a window at x 100 that is 221 wide gives 200 and 221. Equal minimum and maximum
  // sizes mean that the user cannot resize it.
  return {window.windowTitle().toStdString(),
          qRound(window.x() * ratio),
          qRound(window.y() * ratio),
          window.width(),
          window.height(),
          window.minimumSize() != window.maximumSize(),
          flags.testFlag(Qt::WindowMaximizeButtonHint),
          flags.testFlag(Qt::WindowMinimizeButtonHint),
          flags.testFlag(Qt::WindowSystemMenuHint)};
}

int TextHeightOf(const TForm& form) { return QFontMetrics(WidgetOf(form).font()).height(); }

namespace {

// An edit field's style option, which it builds for itself only.
class OpenedLineEdit : public QLineEdit {
 public:
  using QLineEdit::initStyleOption;
};

// The part of the control that its text is drawn in, in the form's client area: where an edit
// field clips its text, or the control's contents.
QRect TextAreaOf(const TForm& form, QWidget& control) {
  auto* edit = qobject_cast<QLineEdit*>(&control);
  // A combo box draws its text in its inner edit field, so that field is measured in its place.
  // Labels and buttons leave edit null and take the contents rectangle.
  if (auto* box = qobject_cast<QComboBox*>(&control)) edit = box->lineEdit();
  if (edit == nullptr)
    return {control.mapTo(&WidgetOf(form), control.contentsRect().topLeft()),
            control.contentsRect().size()};
  QStyleOptionFrame option;
  // The using declaration makes the protected member nameable, yet its address still has the type
  // of a QLineEdit member. It can therefore be called on any edit field, without casting the field
  // to a class it is not.
  void (QLineEdit::*initStyleOption)(QStyleOptionFrame*) const = &OpenedLineEdit::initStyleOption;
  (edit->*initStyleOption)(&option);
  // The style knows nothing of the field's own text margins, so they are taken off its rectangle
  // afterwards.
  const QRect area = edit->style()
                         ->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                         .marginsRemoved(edit->textMargins());
  return {edit->mapTo(&WidgetOf(form), area.topLeft()), area.size()};
}

}  // namespace

ControlShown ShownOf(const TForm& form, std::string_view name) {
  QWidget& control = ControlOf(form, name);
  const QRect textArea = TextAreaOf(form, control);
  const QRect place = control.geometry();
  // The colour, text and read-only flag are placeholders, filled in below by the kind of control.
  // QRect::right() is the last column inside, so 1 is added to give the end: a text area from 10
  // that is 80 wide has right() 89 and ends at 90.
  ControlShown shown{place.x(),
                     place.y(),
                     place.width(),
                     place.height(),
                     QFontInfo(control.font()).pixelSize(),
                     control.font().underline(),
                     0,
                     "",
                     false,
                     textArea.left(),
                     textArea.right() + 1};
  QPalette::ColorRole role = QPalette::WindowText;
  if (auto* label = qobject_cast<QLabel*>(&control)) {
    shown.text = label->text().toStdString();
  } else if (auto* button = qobject_cast<QPushButton*>(&control)) {
    shown.text = button->text().toStdString();
    role = QPalette::ButtonText;
  } else if (auto* box = qobject_cast<QComboBox*>(&control)) {
    shown.text = box->currentText().toStdString();
    role = QPalette::Text;
  } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
    shown.text = edit->text().toStdString();
    shown.readOnly = edit->isReadOnly();
    role = QPalette::Text;
  }
  // Looked up last, as each kind of control draws its text in a palette role of its own, chosen
  // above.
  shown.color = PlainColor(control.palette().color(role));
  return shown;
}

TColor Drawn(TColor color) {
  // clWindowText stands for whatever the palette holds, so it is resolved here to compare with the
  // colour in ControlShown; other colours pass unchanged.
  return color == clWindowText ? PlainColor(QApplication::palette().color(QPalette::WindowText))
                               : color;
}

Screenshot ScreenshotOf(const TForm& form) {
  const QImage image = vcl::qt::WidgetOf(form).grab().toImage();
  // The size is the image's, in device pixels: a form 221 wide gives 442 at a ratio of 2. Pixels
  // are stored row by row, so (x, y) is at y * width + x.
  Screenshot shot{image.width(), image.height(), {}};
  shot.pixels.reserve(std::size_t(shot.width) * std::size_t(shot.height));
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) shot.pixels.push_back(PlainColor(image.pixelColor(x, y)));
  return shot;
}

std::string HeardNameOf(const TForm& form, std::string_view name) {
  // Qt owns the interface and keeps it for the widget, so it is not deleted here.
  QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(&ControlOf(form, name));
  return heard->text(QAccessible::Name).toStdString();
}

namespace {

Qt::Key QtKey(ButtonKey key) {
  switch (key) {
    case ButtonKey::Enter:
      return Qt::Key_Return;
    case ButtonKey::Space:
      return Qt::Key_Space;
    case ButtonKey::Escape:
      break;
  }
  return Qt::Key_Escape;
}

}  // namespace

void Press(TButton& button, ButtonKey key) {
  WidgetOf(button).setFocus();
  QTest::keyClick(&WidgetOf(button), QtKey(key));
}

void Press(TEdit& edit, ButtonKey key) {
  WidgetOf(edit).setFocus();
  QTest::keyClick(&WidgetOf(edit), QtKey(key));
}

void HoldEnter(TButton& button) {
  WidgetOf(button).setFocus();
  // One press, two automatic repeats and a single release, as from a key held down. keyClick()
  // would release after each press and mark none as repeated, so the presses are built by hand; a
  // button that clicked on repeats too would click three times.
  for (const bool repeated : {false, true, true}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repeated);
    QApplication::sendEvent(&WidgetOf(button), &press);
  }
  QTest::keyRelease(&WidgetOf(button), Qt::Key_Return);
}

void PressTab(bool backwards) {
  // Starts from whatever has the focus, so repeated calls walk along the tab order.
  QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void Focus(TButton& button) { WidgetOf(button).setFocus(); }

bool HasFocus(const TComboBox& box) {
  const QWidget* focus = QApplication::focusWidget();
  // isAncestorOf() counts only widgets in the same window. It finds the edit field but not the
  // dropped list, which is a popup window, so the view is compared by itself. With no focus
  // anywhere the result is false.
  return focus == &WidgetOf(box) || WidgetOf(box).isAncestorOf(focus) ||
         focus == WidgetOf(box).view();
}

bool HasFocus(const TButton& button) { return WidgetOf(button).hasFocus(); }

bool HasFocus(const TEdit& edit) { return WidgetOf(edit).hasFocus(); }

}  // namespace driver
