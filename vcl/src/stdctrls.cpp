// SPDX-License-Identifier: MIT
#include "vcl/stdctrls.h"

#include <algorithm>
#include <utility>

#include "vcl/forms.h"

void TControl::SetText(std::string_view text) {
  if (Text() != text) peer_->ShowText(text);
}

void TComboBoxItems::Clear() {
  box_.BoxPeer().ClearItems();
  box_.items_.clear();
  box_.selected_ = -1;
  if (box_.dropped_) box_.BoxPeer().ShowRows(box_.DroppedRows());
}

void TComboBoxItems::Add(std::string_view text) {
  if (!box_.BoxPeer().AddItem(text)) throw Exception("Unable to insert a line");
  box_.items_.emplace_back(text);
  if (box_.dropped_) box_.BoxPeer().ShowRows(box_.DroppedRows());
}

TComboBox::TComboBox(TForm& form) : TControl(vcl::MakeComboBoxPeer(*this, form.Peer())) {}

vcl::ComboBoxPeer& TComboBox::BoxPeer() const { return static_cast<vcl::ComboBoxPeer&>(Peer()); }

// As the system's edit field has it, a text that the program writes starts at its beginning,
// nothing selected.
void TComboBox::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  if (ShowHeldText()) BoxPeer().ShowCaret(vcl::Caret::AtStart);
}

// Showing the text the box already shows would still reset its caret and selection. True where
// the box showed it.
bool TComboBox::ShowHeldText() const {
  if (BoxPeer().Text() == text_) return false;
  BoxPeer().ShowText(text_);
  return true;
}

int TComboBox::DroppedRows() const {
  return std::clamp(static_cast<int>(items_.size()), 1, DropDownCount);
}

void TComboBox::ItemClicked(int row) {
  if (row < 0 || row >= static_cast<int>(items_.size())) return;
  if (row == selected_ && text_ == items_[row]) return;
  Pick(row);
}

vcl::KeyAction TComboBox::KeyDown(vcl::Key key, vcl::Modifiers held) {
  const vcl::KeyAction action = vcl::ComboBoxKeyAction(key, held, dropped_);
  switch (action) {
    case vcl::KeyAction::Move:
      // A move at either end of the list moves nothing, and picks nothing.
      if (const int target = MoveTarget(key); target >= 0 && target != selected_) Pick(target);
      break;
    case vcl::KeyAction::ToggleList:
      DropDown(!dropped_);
      break;
    case vcl::KeyAction::CloseList:
    case vcl::KeyAction::Leave:
    case vcl::KeyAction::OpenMenu:
      DropDown(false);
      break;
    case vcl::KeyAction::Ignore:
    case vcl::KeyAction::Edit:
      break;
  }
  return action;
}

// Moves start from the item last picked, whatever row the pointer rests on; from none, any move
// reaches the first item. A page is the rows the dropped list shows, less the one moved from.
int TComboBox::MoveTarget(vcl::Key key) const {
  const auto last = static_cast<int>(items_.size()) - 1;
  if (last < 0) return -1;
  if (selected_ < 0) return 0;
  const int page = std::max(DroppedRows() - 1, 1);
  switch (key) {
    case vcl::Key::Up:
      return std::max(selected_ - 1, 0);
    case vcl::Key::Down:
      return std::min(selected_ + 1, last);
    case vcl::Key::PageUp:
      return std::max(selected_ - page, 0);
    case vcl::Key::PageDown:
      return std::min(selected_ + page, last);
    default:
      return selected_;
  }
}

// An edit that leaves the text as it was (a paste of an empty first line) changes nothing.
void TComboBox::Edited(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Raise(OnChange, this);
}

// The system's edit field leaves its text and selection alone while an input method composes;
// the committed text then replaces the selection, as typing does. A toolkit that takes the
// selected text out as the composition starts has it back, selected again, when the composition
// ends with nothing: a commit may follow it at once (ibus ends each composition so), and
// replaces the selection as on the system's field.
void TComboBox::Composing() {
  if (!std::exchange(composing_, true)) selectionComposedOver_ = BoxPeer().Selection();
}

void TComboBox::CompositionEnded(bool committed) {
  const bool composed = std::exchange(composing_, false);
  if (committed)
    Edited(BoxPeer().Text());
  else if (composed && ShowHeldText())
    BoxPeer().Select(selectionComposedOver_);
}

// Over the closed box the toolkit's wheel would change the selection: a pick that the user did
// not make. Over the dropped list it scrolls the list.
bool TComboBox::WheelTurned() { return dropped_; }

// The toolkit may complete the typed text to an item when the list drops or when the mouse is
// released after the drop, and select a picked item's text whole once it has told of the pick
// (Wine's box does both), and tells nobody; the box would show a text its handlers never heard
// of. The text the box holds comes back, the caret at its end as after typing.
void TComboBox::Settled() {
  // A toolkit that draws a composition into the field itself shows a text the box does not hold.
  if (composing_) return;
  const bool picked = std::exchange(picked_, false);
  if (BoxPeer().Text() != text_)
    BoxPeer().ShowText(text_);
  else if (!picked)
    return;
  BoxPeer().ShowCaret(vcl::Caret::AtEnd);
}

void TComboBox::ListDropped() {
  dropped_ = true;
  BoxPeer().ShowRows(DroppedRows());
}

// Whatever row the toolkit's list marked while it was dropped, the box shows the item last picked
// and its own text again.
void TComboBox::ListClosed() {
  dropped_ = false;
  BoxPeer().ShowSelection(selected_);
  if (ShowHeldText()) BoxPeer().ShowCaret(vcl::Caret::AtEnd);
}

// The box shows the picked item, as selection and text, before the handlers read it, the caret
// at the text's end and nothing selected, as after typing it. (Wine's box selects it whole; a
// screen reader then says each pick again as selected, where its length differs from the last.)
void TComboBox::Pick(int row) {
  selected_ = row;
  text_ = items_[row];
  BoxPeer().ShowSelection(row);
  if (BoxPeer().Text() != text_) BoxPeer().ShowPicked(text_);
  BoxPeer().ShowCaret(vcl::Caret::AtEnd);
  picked_ = true;
  RaisePick(OnClick, OnChange, this);
}

void TComboBox::DropDown(bool dropped) {
  if (dropped == dropped_) return;
  if (dropped) {
    ListDropped();
    BoxPeer().ShowList(true);
  } else {
    BoxPeer().ShowList(false);
    ListClosed();
  }
}

TEdit::TEdit(TForm& form) : TControl(vcl::MakeEditPeer(form.Peer())) {}

void TEdit::Announce() { static_cast<vcl::EditPeer&>(Peer()).Announce(); }

TButton::TButton(TForm& form) : TControl(vcl::MakeButtonPeer(*this, form.Peer())) {}

void TButton::Click() { Raise(OnClick, this); }

void TButton::Clicked() { Click(); }

// The dialog manager of a toolkit would press the form's default button instead. A held key
// presses once.
void TButton::EnterPressed(bool repeated) {
  if (!repeated) Click();
}

TLabel::TLabel(TForm& form) : TControl(vcl::MakeLabelPeer(form.Peer())) {}
