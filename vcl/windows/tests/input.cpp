// SPDX-License-Identifier: MIT
#include "input.h"

#include <string_view>
#include <vector>

#include "vcl/forms.h"
#include "vcl/windows/handles.h"

using vcl::windows::HandleOf;

namespace input {

// SendInput only queues the input, so the functions here that send it end with this wait. Eight
// rounds of 10 ms make about 80 ms at the least for each call.
void Settle() {
  // Input reaches the program through Wine's server and the X server; a few rounds let it all
  // arrive.
  for (int round = 0; round < 8; ++round) {
    Application->ProcessMessages();
    Sleep(10);
  }
}

bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

namespace {

INPUT KeyInput(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// Moves the pointer to the place and does what the flags say there; with no flags it only moves.
// On a screen 1920 pixels wide, x = 960 becomes 960 * 65536 / 1920 = 32768.
INPUT MouseInput(POINT screen, DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // Absolute places run from 0 to 65535 across the primary screen.
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  return input;
}

void Send(std::vector<INPUT> inputs) {
  // One call puts the inputs in as an unbroken run, so that nothing else comes between a key and
  // its modifier.
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  Settle();
}

}  // namespace

// Down twice and up once, as when a held key repeats.
void Hold(WORD key) { Send({KeyInput(key, false), KeyInput(key, false), KeyInput(key, true)}); }

// The modifier goes down first and comes up last, so that it is held for both halves of the key.
// Zero stands for no modifier.
void Press(WORD key, WORD modifier) {
  std::vector<INPUT> inputs;
  if (modifier != 0) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  if (modifier != 0) inputs.push_back(KeyInput(modifier, true));
  Send(inputs);
}

void Copy(std::wstring_view text) {
  // The clipboard takes only movable memory, and the text in it must end with a null, hence the
  // one character more.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  auto* characters = static_cast<wchar_t*>(GlobalLock(memory));
  text.copy(characters, text.size());
  characters[text.size()] = L'\0';
  GlobalUnlock(memory);
  OpenClipboard(nullptr);
  EmptyClipboard();
  // From here the memory belongs to the system, so it is not freed.
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

void Type(std::wstring_view text) {
  for (const wchar_t character : text) {
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wScan = character;
    // Sends the character itself and not a key, so that Chinese can be typed on any keyboard
    // layout. Each UTF-16 unit is sent and settled by itself.
    down.ki.dwFlags = KEYEVENTF_UNICODE;
    INPUT up = down;
    up.ki.dwFlags |= KEYEVENTF_KEYUP;
    Send({down, up});
  }
}

void Click(POINT screen) {
  Send({MouseInput(screen, 0), MouseInput(screen, MOUSEEVENTF_LEFTDOWN),
        MouseInput(screen, MOUSEEVENTF_LEFTUP)});
}

// In screen coordinates, as MouseInput needs them.
POINT Middle(const TControl& control) {
  RECT r;
  GetWindowRect(HandleOf(control), &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Click(const TControl& control) { Click(Middle(control)); }

void Wheel(const TControl& control) {
  INPUT wheel = MouseInput(Middle(control), MOUSEEVENTF_WHEEL);
  // A negative turn is towards the user, one notch down. The pointer is moved over the control
  // first, since the wheel may go to the window under it.
  wheel.mi.mouseData = DWORD(-WHEEL_DELTA);
  Send({MouseInput(Middle(control), 0), wheel});
}

bool DroppedDown(const TComboBox& box) {
  return SendMessageW(HandleOf(box), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

void Drop(const TComboBox& box) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(HandleOf(box), &info);
  // The button's rectangle is in the box's own client coordinates, so its middle is turned into a
  // screen place before the click.
  POINT arrow{(info.rcButton.left + info.rcButton.right) / 2,
              (info.rcButton.top + info.rcButton.bottom) / 2};
  ClientToScreen(HandleOf(box), &arrow);
  Click(arrow);
}

void MoveTo(POINT screen) { Send({MouseInput(screen, 0)}); }

POINT ItemPlace(const TComboBox& box, int row) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(HandleOf(box), &info);
  // Scrolled into sight, as the user would scroll to it.
  RECT client;
  GetClientRect(info.hwndList, &client);
  const auto rowHeight = int(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  const auto top = int(SendMessageW(info.hwndList, LB_GETTOPINDEX, 0, 0));
  // With a client area 128 pixels high and rows of 16, eight rows are in sight: from top row 0,
  // row 7 stays where it is and row 8 is scrolled to. An unknown row height counts as one row.
  const int rows = rowHeight > 0 ? int(client.bottom) / rowHeight : 1;
  if (row < top || row >= top + rows) SendMessageW(info.hwndList, LB_SETTOPINDEX, WPARAM(row), 0);
  RECT item{};
  // Asked for after the scrolling, because the rectangle is the row's place in the list as it is
  // scrolled now.
  SendMessageW(info.hwndList, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
  POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(info.hwndList, &middle);
  return middle;
}

void ReleaseOffTheList(const TComboBox& box, int row) {
  const POINT item = ItemPlace(box, row);
  // 300 pixels right and down of the row. The pointer moves there with the button held, so press
  // and release come at two places.
  const POINT away{item.x + 300, item.y + 300};
  Send({MouseInput(item, 0), MouseInput(item, MOUSEEVENTF_LEFTDOWN), MouseInput(away, 0),
        MouseInput(away, MOUSEEVENTF_LEFTUP)});
}

void ClickItem(const TComboBox& box, int row) {
  // A click on the arrow would close a list that is already dropped.
  if (!DroppedDown(box)) Drop(box);
  Click(ItemPlace(box, row));
}

}  // namespace input
