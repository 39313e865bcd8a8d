// SPDX-License-Identifier: MIT
#pragma once

// What a key does in a combo box, the same on every backend: a backend names the key, asks, and
// has its toolkit do what the answer says. The arrows are the system's combo box's: they change
// the selection whatever Ctrl and Shift say; with Alt, Up and Down drop the list or close it, as
// F4 does.
namespace vcl {

enum class Key { Up, Down, PageUp, PageDown, Home, End, F4, F10, Enter, Escape, Tab, Other };

struct Modifiers {
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
};

enum class KeyAction {
  Move,        // moves the selection: a pick, the list dropped or not
  ToggleList,  // drops the list or closes it, and picks nothing
  CloseList,   // closes the dropped list and picks nothing
  Ignore,      // does nothing: picks nothing, presses no button and closes no form
  Leave,       // closes the list without a pick if it is dropped, then does what it does in the
               // window: Tab moves the focus, Alt+F4 closes the window
  OpenMenu,    // closes the list without a pick if it is dropped, then opens the edit field's menu
  Edit,        // belongs to the edit field
};

KeyAction ComboBoxKeyAction(Key key, Modifiers modifiers, bool dropped);

// Whether the key opens an edit field's own menu (cut, copy, paste, ...) where the focus is, as the
// Menu key does: Shift+F10, Ctrl held or not, as Windows and GNOME both have it, for keyboards
// without a Menu key.
bool OpensEditMenu(Key key, Modifiers modifiers);

}  // namespace vcl
