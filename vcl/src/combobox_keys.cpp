// SPDX-License-Identifier: MIT
#include "vcl/combobox_keys.h"

namespace vcl {

bool OpensEditMenu(Key key, Modifiers modifiers) {
  // Ctrl is not looked at, so Ctrl+Shift+F10 counts too.
  return key == Key::F10 && modifiers.shift && !modifiers.alt;
}

KeyAction ComboBoxKeyAction(Key key, Modifiers modifiers, bool dropped) {
  // Must precede the switch, where F10 ends as Edit.
  if (OpensEditMenu(key, modifiers)) return KeyAction::OpenMenu;
  switch (key) {
    case Key::Up:
    case Key::Down:
      // Direction does not matter with Alt: Alt+Up also drops a closed list.
      return modifiers.alt ? KeyAction::ToggleList : KeyAction::Move;
    case Key::PageUp:
    case Key::PageDown:
      return modifiers.alt ? KeyAction::Ignore : KeyAction::Move;
    case Key::F4:
      // Alt is tested first, so Ctrl+Alt+F4 leaves rather than being ignored.
      if (modifiers.alt) return KeyAction::Leave;
      return modifiers.ctrl || modifiers.shift ? KeyAction::Ignore : KeyAction::ToggleList;
    case Key::Enter:
    case Key::Escape:
      // Neither presses a button of the form nor closes it.
      return dropped ? KeyAction::CloseList : KeyAction::Ignore;
    case Key::Tab:
      return KeyAction::Leave;
    case Key::Home:
    case Key::End:
    case Key::F10:
    case Key::Other:
      // Listing these keys instead of using a default lets compilers warn about an unhandled new
      // key.
      break;
  }
  return KeyAction::Edit;
}

}  // namespace vcl
