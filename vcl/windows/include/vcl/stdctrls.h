// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "vcl/combobox_items.h"
#include "vcl/controls.h"

// The system's drop-down combo box. Only the user's own actions raise its events: a pick (a
// click on an item, or an arrow key that moves the selection, the list dropped down or not)
// sets the text, then raises OnClick, then OnChange; an edit of the text raises OnChange.
// Dropping and closing the list pick nothing, and neither Enter nor Escape reaches the form.
class TComboBox : public TControl {
 public:
  explicit TComboBox(TForm& form);

  void SetText(std::string_view text);
  bool DroppedDown() const;

  TComboBoxItems Items{*this};
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

  void Place(int numerator, int denominator, HFONT font) override;
  void Notify(WORD code) override;
  void Settled() override;
  bool TakeKey(const MSG& message) override;

 private:
  friend class TComboBoxItems;

  void Pick(int index);
  std::string ItemText(int index) const;

  int shown_ = -1;  // the item whose pick the box shows, until an edit or a new text
  std::string textBeforeDrop_;
};

// A single-line text box.
class TEdit : public TControl {
 public:
  explicit TEdit(TForm& form);

  void SetReadOnly(bool readOnly);
  // Has screen readers say the text now shown, without taking the focus.
  void Announce();

 private:
  bool liveRegion_ = false;
};

// A push button; Enter and Space press it while it has the focus.
class TButton : public TControl {
 public:
  explicit TButton(TForm& form);

  TNotifyEvent OnClick;

  void Notify(WORD code) override;
  bool TakeKey(const MSG& message) override;
};

class TLabel : public TControl {
 public:
  explicit TLabel(TForm& form);
};
