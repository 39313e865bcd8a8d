// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vcl/classes.h"
#include "vcl/combobox_items.h"
#include "vcl/combobox_keys.h"
#include "vcl/controls.h"

class TForm;

// A drop-down box with an editable text. It holds its items, its text, the item last picked and
// whether its list is dropped, and decides what each of the user's actions means; its peer shows
// what it holds and reports what the user did.
//
// Only the user's own actions raise its events: a pick (a click on an item, or an arrow key that
// moves the selection, the list dropped down or not) sets the text, then raises OnClick, then
// OnChange; an edit of the text raises OnChange. Dropping and closing the list pick nothing. The
// edit field keeps the keyboard while the list is dropped: only the keys that move or close the
// list reach the list. Which key does what is vcl::ComboBoxKeyAction's to say. An input method's
// composition is no edit until it is committed, and then one; the user's own edits while it is
// shown, such as a paste, are edits at once.
class TComboBox : private vcl::ComboBoxEvents, public TControl {
 public:
  explicit TComboBox(TForm& form);

  // The most rows the dropped list shows at once; a longer list scrolls.
  static constexpr int DropDownCount = 8;

  TComboBoxItems Items{*this};
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override;
  // The item last picked, until the list is emptied; -1 for none.
  int ItemIndex() const { return selected_; }
  bool DroppedDown() const { return dropped_; }
  // As many rows as the list has items, one empty row at least and DropDownCount at most.
  int DroppedRows() const;

 private:
  friend class TComboBoxItems;

  // What the peer reports. A click on the item that the box shows, as its text, changes nothing
  // and is no pick.
  void ItemClicked(int row) override;
  vcl::KeyAction KeyDown(vcl::Key key, vcl::Modifiers held) override;
  void Edited(std::string_view text) override;
  void Composing() override;
  void CompositionEnded(bool committed) override;
  void ListDropped() override;
  void ListClosed() override;
  bool WheelTurned() override;
  void Settled() override;

  vcl::ComboBoxPeer& BoxPeer() const;
  bool ShowHeldText() const;
  // The item a move by the key reaches from the one last picked, or -1 for none.
  int MoveTarget(vcl::Key key) const;
  void Pick(int row);
  void DropDown(bool dropped);

  std::vector<std::string> items_;
  std::string text_;
  int selected_ = -1;
  bool dropped_ = false;
  bool picked_ = false;     // since the toolkit last settled
  bool composing_ = false;  // an input method's composition is shown, not yet committed
  vcl::EditSelection selectionComposedOver_{};
};

// A single-line text box.
class TEdit : public TControl {
 public:
  explicit TEdit(TForm& form);

  // Has screen readers say the text now shown, without taking the focus.
  void Announce();
};

// A push button; Enter and Space press it while it has the focus, once however long they are held.
class TButton : private vcl::ButtonEvents, public TControl {
 public:
  explicit TButton(TForm& form);

  TNotifyEvent OnClick;

  // Presses the button, as the user does.
  void Click();

 private:
  // What the peer reports.
  void Clicked() override;
  void EnterPressed(bool repeated) override;
};

// A caption on the form.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm& form);
};
