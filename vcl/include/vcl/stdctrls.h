// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/classes.h"
#include "vcl/combobox_items.h"
#include "vcl/controls.h"

class TForm;

// A drop-down box with an editable text. Only the user's own actions raise its events: a pick (a
// click on an item, or an arrow key that moves the selection, the list dropped down or not) sets
// the text, then raises OnClick, then OnChange; an edit of the text raises OnChange. Dropping and
// closing the list pick nothing. The edit field keeps the keyboard while the list is dropped:
// only the keys that move or close the list reach the list. Which key does what is
// vcl::ComboBoxKeyAction's to say.
class TComboBox : public TControl {
 public:
  explicit TComboBox(TForm& form);

  // The most rows the dropped list shows at once; a longer list scrolls.
  static constexpr int DropDownCount = 8;

  TComboBoxItems Items{*this};
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;
};

// A single-line text box.
class TEdit : public TControl {
 public:
  explicit TEdit(TForm& form);

  // Has screen readers say the text now shown, without taking the focus.
  void Announce();
};

// A push button; Enter and Space press it while it has the focus, once however long they are held.
class TButton : public TControl {
 public:
  explicit TButton(TForm& form);

  TNotifyEvent OnClick;
};

// A caption on the form.
class TLabel : public TControl {
 public:
  explicit TLabel(TForm& form);
};
