// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "vcl/combobox_keys.h"
#include "vcl/description.h"
#include "vcl/layout.h"

// The seam between the layer and each backend, in both directions. Down: what each backend makes
// for the layer, the platform's own window and controls, which make the platform's calls. Up: what
// a peer reports, the user's raw actions and the toolkit's own doings, to the events interface
// that its control gives it when it is made. The layer's classes hold the rules that the program
// relies on, decide what every action means and raise the program's events; the program sees
// neither interface.
namespace vcl {

// What a combo box's peer reports.
class ComboBoxEvents {
 public:
  // A click on the item at `row` of the dropped list.
  virtual void ItemClicked(int row) = 0;
  // A key pressed in the box or its dropped list. The answer says what is left to the toolkit:
  // the edit field's work for Edit, moving the focus or closing the window for Leave.
  virtual KeyAction KeyDown(Key key, Modifiers held) = 0;
  // The user's edit (typing, deleting, a paste, a drop) left `text`, a composition shown or not.
  // What an input method does to the text is told as the composition's, not here.
  virtual void Edited(std::string_view text) = 0;
  // An input method shows a composition in the edit field, not yet committed: told before the
  // toolkit shows it, and with each change of it.
  virtual void Composing() = 0;
  // The input method committed its text into the edit field, or ended the composition with
  // nothing: told once the toolkit has done so, and for a commit with no composition shown too.
  virtual void CompositionEnded(bool committed) = 0;
  // The toolkit dropped the list or closed it, as from a click on its button or outside it.
  virtual void ListDropped() = 0;
  virtual void ListClosed() = 0;
  // The wheel turned over the box or its dropped list. True where the toolkit goes on with it.
  virtual bool WheelTurned() = 0;
  // The toolkit has done what it does on its own after the user's input.
  virtual void Settled() = 0;

 protected:
  ComboBoxEvents() = default;
  ComboBoxEvents(const ComboBoxEvents&) = default;
  ComboBoxEvents& operator=(const ComboBoxEvents&) = default;
  ~ComboBoxEvents() = default;
};

// What a button's peer reports.
class ButtonEvents {
 public:
  // The toolkit pressed the button: a click, or Space.
  virtual void Clicked() = 0;
  // Enter on the focused button; `repeated` while the key is held.
  virtual void EnterPressed(bool repeated) = 0;

 protected:
  ButtonEvents() = default;
  ButtonEvents(const ButtonEvents&) = default;
  ButtonEvents& operator=(const ButtonEvents&) = default;
  ~ButtonEvents() = default;
};

// What a form's peer asks and reports.
class FormEvents {
 public:
  // The form and its controls laid out for a screen of `dpi` pixels per inch.
  virtual FormLayout LayoutAt(int dpi) const = 0;
  // The window closed, by the user or the program.
  virtual void Closed() = 0;

 protected:
  FormEvents() = default;
  FormEvents(const FormEvents&) = default;
  FormEvents& operator=(const FormEvents&) = default;
  ~FormEvents() = default;
};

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

// Where a combo box's caret goes after the control showed a text, nothing selected.
enum class Caret { AtStart, AtEnd };

// The selection in an edit field, in the toolkit's own count of the text's characters: where it
// starts from and where the caret is, both alike where nothing is selected.
struct EditSelection {
  int anchor;
  int caret;
};

// Shows a TComboBox as it tells: its text, its list, the list's selection and whether the list is
// dropped. The text it shows changes only where the control says so; the caret and the selection
// then go where the control says, and nowhere else.
class ComboBoxPeer : public ControlPeer {
 public:
  // Shows the text of the item that the user picked, which screen readers hear as the box's new
  // value.
  virtual void ShowPicked(std::string_view text) = 0;
  virtual void ShowCaret(Caret caret) = 0;
  virtual EditSelection Selection() const = 0;
  virtual void Select(EditSelection selection) = 0;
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
  // it asks its form's events for (FormEvents::LayoutAt) at the pixels per inch of its screen,
  // then and whenever they change.
  virtual void Loaded(const TFormDescription& description) = 0;
  // The height of a "0" in the font at `pixels` pixels high, a line of its text: where the
  // platform lacks the described face, in the face it takes for it.
  virtual int TextHeight(const TFontDescription& font, int pixels) const = 0;
  virtual void Close() = 0;
};

// The platform's part of the application: its start and end, its event loop and its error box.
class ApplicationPeer {
 public:
  ApplicationPeer() = default;
  ApplicationPeer(const ApplicationPeer&) = delete;
  ApplicationPeer& operator=(const ApplicationPeer&) = delete;
  virtual ~ApplicationPeer() = default;

  virtual void Initialize() = 0;
  // Ends the platform, once the forms are gone.
  virtual void Shutdown() = 0;
  // Shows the main form's window in front, active, and handles events until Terminate.
  virtual void Run(FormPeer& mainForm) = 0;
  virtual void Terminate() = 0;
  virtual void ProcessMessages() = 0;
  // The program's name.
  virtual std::string Title() const = 0;
  // A modal box with the message, in front of `owner` where there is one.
  virtual void ShowErrorBox(const std::string& caption, const std::string& message,
                            FormPeer* owner) = 0;
};

// Made by the backend, each with what it reports to. A control's peer is made on its form's
// window.
std::unique_ptr<ApplicationPeer> MakeApplicationPeer();
std::unique_ptr<FormPeer> MakeFormPeer(FormEvents& events);
std::unique_ptr<ComboBoxPeer> MakeComboBoxPeer(ComboBoxEvents& events, FormPeer& form);
std::unique_ptr<EditPeer> MakeEditPeer(FormPeer& form);
std::unique_ptr<ControlPeer> MakeButtonPeer(ButtonEvents& events, FormPeer& form);
std::unique_ptr<ControlPeer> MakeLabelPeer(FormPeer& form);

}  // namespace vcl
