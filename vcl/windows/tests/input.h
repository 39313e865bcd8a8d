// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "vcl/windows/handles.h"

// Real user input for the tests: the system's SendInput, into the window in front, then the
// messages it caused handled through the application's message loop.
namespace input {

// Handles the messages that the input so far caused.
void Settle();

// Whether the tests run under Wine rather than Windows.
bool UnderWine();

// The system's parts of a combo box: its edit field, its list and its button; for a window that
// is no combo box, none.
COMBOBOXINFO PartsOf(HWND box);
COMBOBOXINFO PartsOf(const TComboBox& box);

// Presses and releases a key, with the modifier keys given (VK_MENU, VK_CONTROL, VK_SHIFT) held
// down.
void Press(WORD key, const std::vector<WORD>& modifiers = {});

// Puts text on the clipboard, as copying it elsewhere does.
void Copy(std::wstring_view text);

// Types each character of `text` as one key press, Chinese characters included.
void Type(std::wstring_view text);

// A click of the left button at a point of the screen.
void Click(POINT screen);

// A click in the middle of a control.
void Click(const TControl& control);

// Moves the pointer to a point of the screen.
void MoveTo(POINT screen);

// The middle of the item at `row` of the box's dropped list, on the screen.
POINT ItemPlace(const TComboBox& box, int row);

// Holds a key down until the system repeats it, then lets it go.
void Hold(WORD key);

// Turns the wheel one notch towards the user with the pointer in the middle of a control.
void Wheel(const TControl& control);

// Whether the box's list is dropped down, as the system has it.
bool DroppedDown(const TComboBox& box);

// Drops the box's list down with a click on its arrow button.
void Drop(const TComboBox& box);

// In the dropped list, presses the button on the item at `row`, moves far off the list and
// releases there.
void ReleaseOffTheList(const TComboBox& box, int row);

// Drops the box's list down if it is not, and clicks its item at `row`.
void ClickItem(const TComboBox& box, int row);

}  // namespace input
