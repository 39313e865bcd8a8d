// SPDX-License-Identifier: MIT
#include "input.h"

#include <cstdlib>
#include <iterator>
#include <string_view>
#include <vector>

#include "vcl/forms.h"
#include "vcl/windows/handles.h"

using vcl::windows::HandleOf;

namespace input {

namespace {

// The key that follows each action's input: no keyboard has it, and the hook below takes it out
// of the queue before anything else sees it.
constexpr WORD kMarker = VK_F24;
bool markerArrived = false;

// Input reaches the thread in the order it was sent, behind whatever the input before it caused
// the system to send; so once the marker's release is read, the action's input has been handled.
LRESULT CALLBACK TakeMarker(int code, WPARAM removed, LPARAM parameter) {
  auto& message = *reinterpret_cast<MSG*>(parameter);
  if (code == HC_ACTION && removed == PM_REMOVE && message.wParam == kMarker &&
      (message.message == WM_KEYDOWN || message.message == WM_KEYUP ||
       message.message == WM_SYSKEYDOWN || message.message == WM_SYSKEYUP)) {
    if (message.message == WM_KEYUP || message.message == WM_SYSKEYUP) markerArrived = true;
    message.message = WM_NULL;
  }
  return CallNextHookEx(nullptr, code, removed, parameter);
}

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

POINT lastPress{};
ULONGLONG lastPressTime = 0;

// A press at the place of the last one, within the double-click time, would make the two a
// double click, which none of the driver's clicks is: such a press moves aside by the system's
// double-click distance.
POINT SinglePressAt(POINT screen) {
  const int width = GetSystemMetrics(SM_CXDOUBLECLK);
  const int height = GetSystemMetrics(SM_CYDOUBLECLK);
  const ULONGLONG now = GetTickCount64();
  if (now - lastPressTime <= GetDoubleClickTime() && std::abs(screen.x - lastPress.x) <= width &&
      std::abs(screen.y - lastPress.y) <= height)
    screen.x = lastPress.x + (screen.x > lastPress.x ? width : -width);
  lastPress = screen;
  lastPressTime = now;
  return screen;
}

}  // namespace

void Settle() {
  static const HHOOK hook =
      SetWindowsHookExW(WH_GETMESSAGE, TakeMarker, nullptr, GetCurrentThreadId());
  (void)hook;
  markerArrived = false;
  INPUT marker[] = {KeyInput(kMarker, false), KeyInput(kMarker, true)};
  SendInput(UINT(std::size(marker)), marker, sizeof(INPUT));
  // The keyboard's input goes to the window in front. Where that is none of this thread's, or
  // hidden (the window closed), the marker never comes back; nor, should it get lost, after a
  // while.
  const auto comesBack = [] {
    const HWND front = GetForegroundWindow();
    return front != nullptr && IsWindowVisible(front) &&
           GetWindowThreadProcessId(front, nullptr) == GetCurrentThreadId();
  };
  const ULONGLONG giveUp = GetTickCount64() + 5000;
  while (!markerArrived && comesBack() && GetTickCount64() < giveUp) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    Application->ProcessMessages();
  }
  // What handling the input posted.
  Application->ProcessMessages();
}

bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

COMBOBOXINFO PartsOf(HWND box) {
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(box, &parts);
  return parts;
}

COMBOBOXINFO PartsOf(const TComboBox& box) { return PartsOf(HandleOf(box)); }

// Down twice and up once, as when a held key repeats.
void Hold(WORD key) { Send({KeyInput(key, false), KeyInput(key, false), KeyInput(key, true)}); }

void Press(WORD key, const std::vector<WORD>& modifiers) {
  std::vector<INPUT> inputs;
  inputs.reserve(2 * modifiers.size() + 2);
  for (const WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, false));
  inputs.push_back(KeyInput(key, false));
  inputs.push_back(KeyInput(key, true));
  for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
    inputs.push_back(KeyInput(*modifier, true));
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
  const POINT single = SinglePressAt(screen);
  Send({MouseInput(single, 0), MouseInput(single, MOUSEEVENTF_LEFTDOWN),
        MouseInput(single, MOUSEEVENTF_LEFTUP)});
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
  const COMBOBOXINFO info = PartsOf(box);
  POINT arrow{(info.rcButton.left + info.rcButton.right) / 2,
              (info.rcButton.top + info.rcButton.bottom) / 2};
  ClientToScreen(HandleOf(box), &arrow);
  Click(arrow);
}

void MoveTo(POINT screen) { Send({MouseInput(screen, 0)}); }

POINT ItemPlace(const TComboBox& box, int row) {
  const COMBOBOXINFO info = PartsOf(box);
  // Scrolled into sight, as the user would scroll to it.
  RECT client;
  GetClientRect(info.hwndList, &client);
  const auto rowHeight = int(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
  const auto top = int(SendMessageW(info.hwndList, LB_GETTOPINDEX, 0, 0));
  const int rows = rowHeight > 0 ? int(client.bottom) / rowHeight : 1;
  if (row < top || row >= top + rows) SendMessageW(info.hwndList, LB_SETTOPINDEX, WPARAM(row), 0);
  RECT item{};
  SendMessageW(info.hwndList, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
  POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(info.hwndList, &middle);
  return middle;
}

void ReleaseOffTheList(const TComboBox& box, int row) {
  const POINT item = SinglePressAt(ItemPlace(box, row));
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
