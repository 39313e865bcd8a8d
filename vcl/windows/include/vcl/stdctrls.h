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
  std::string ItemText(int index) const;

  TComboBoxItems Items{*this};
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

  int Background() const override { return COLOR_WINDOW; }
  void Place(int numerator, int denominator, HFONT font) override;
  void Notify(WORD code) override;
  void Settled() override;
  bool TakeInput(const MSG& message) override;

 private:
  friend class TComboBoxItems;

  bool TakeKey(WPARAM key);
  void Pick(int index);
  void ShowList(bool shown);
  void SizeList();
  void Select(int index);
  void ShowHeldText(DWORD caretStart, DWORD caretEnd);

  HWND field_;              // the edit field
  std::string held_;        // the text the box holds: typed, picked or set by the program
  int selected_ = -1;       // the item last picked, until the list is emptied
  bool keyMoving_ = false;  // while the system handles an arrow key
  bool closed_ = false;     // the list has closed since the box last settled
  int closedHeight_ = 0;
};

// A single-line text box.
class TEdit : public TControl {
 public:
  explicit TEdit(TForm& form);

  void SetReadOnly(bool readOnly);
  // Has screen readers say the text now shown, without taking the focus.
  void Announce();

  // Read-only or not, an edit box is filled as the text boxes of the system are.
  int Background() const override { return COLOR_WINDOW; }

 private:
  bool liveRegion_ = false;
};

// A push button; Enter and Space press it while it has the focus.
class TButton : public TControl {
 public:
  explicit TButton(TForm& form);

  TNotifyEvent OnClick;

  void Notify(WORD code) override;
  bool TakeInput(const MSG& message) override;
};

// A label's size follows its caption, in whatever face the system found for its font.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm& form);

  void Place(int numerator, int denominator, HFONT font) override;
};
