// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vcl/description.h"

class TButton;
class TComboBox;
class TEdit;
class TForm;
class TLabel;

// What each backend makes for the layer: the platform's own window and controls. The layer's
// classes hold the rules that the program relies on and decide what every action means; a peer
// makes the platform's calls, and reports the user's raw actions to its control, which raises the
// events.
namespace vcl {

class ControlPeer {
 public:
  ControlPeer() = default;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;
  virtual ~ControlPeer() = default;

  // Takes on what the description says of the control but its text, which the layer shows, and
  // its place, which the form's layout gives: its font, state and what screen readers say of it.
  virtual void Describe(const TControlDescription& described) = 0;
  // The text the control shows now.
  virtual std::string Text() const = 0;
  // Shows the text as the program's own change, which raises no event.
  virtual void ShowText(std::string_view text) = 0;
};

// Shows a TComboBox as it tells: its text, its list, the list's selection and whether the list is
// dropped. The text it shows changes only where the control says so, and each change keeps the
// caret where the user left it.
class ComboBoxPeer : public ControlPeer {
 public:
  // Empties the list; the text shown stays as it was.
  virtual void ClearItems() = 0;
  // Appends an item; false when the list refuses it. The text shown stays as it was.
  virtual bool AddItem(std::string_view text) = 0;
  // Marks the item at `index` (-1 for none) as the list's selection. A toolkit may show the
  // item's text with it; the control shows its own text right after.
  virtual void ShowSelection(int index) = 0;
  // How many rows the dropped list shows; a longer list scrolls.
  virtual void ShowRows(int rows) = 0;
  virtual void ShowList(bool dropped) = 0;
};

class EditPeer : public ControlPeer {
 public:
  // Has screen readers say the text now shown, without taking the focus.
  virtual void Announce() = 0;
};

class FormPeer {
 public:
  FormPeer() = default;
  FormPeer(const FormPeer&) = delete;
  FormPeer& operator=(const FormPeer&) = delete;
  virtual ~FormPeer() = default;

  // Takes on what the description says of the whole window before its controls are made: they
  // take on its font and language.
  virtual void Describe(const TFormDescription& description) = 0;
  // Puts `later` right after `earlier` in the order in which Tab visits the controls.
  virtual void SetTabOrder(ControlPeer& earlier, ControlPeer& later) = 0;
  // Takes on the rest once every control exists: the place, the border and the layout, which
  // it asks its form for (TForm::LayoutAt) at the pixels per inch of its screen, then and
  // whenever they change.
  virtual void Loaded(const TFormDescription& description) = 0;
  // The height of a "0" in the font at `pixels` pixels high, a line of its text: where the
  // platform lacks the described face, in the face it takes for it.
  virtual int TextHeight(const TFontDescription& font, int pixels) const = 0;
  virtual void Close() = 0;
};

// A form's peer tells of its window closing, by the user or the program: closing the application's
// main form ends the application.
void FormClosed(const TForm& form);

// Made by the backend. A control's peer is made on its form's window.
std::unique_ptr<FormPeer> MakePeer(TForm& form);
std::unique_ptr<ComboBoxPeer> MakePeer(TComboBox& box, FormPeer& form);
std::unique_ptr<EditPeer> MakePeer(TEdit& edit, FormPeer& form);
std::unique_ptr<ControlPeer> MakePeer(TButton& button, FormPeer& form);
std::unique_ptr<ControlPeer> MakePeer(TLabel& label, FormPeer& form);

}  // namespace vcl
