// SPDX-License-Identifier: MIT
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "peers.h"
#include "vcl/combobox_keys.h"
#include "vcl/win/handles.h"

namespace vcl::win {

namespace {

// UI Automation's LiveSetting property and its value Polite (uiautomationclient.h).
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

HWND EditFieldOf(HWND box) {
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(box, &parts);
  return parts.hwndItem;
}

vcl::Key KeyOf(WPARAM key) {
  switch (key) {
    case VK_UP:
      return vcl::Key::Up;
    case VK_DOWN:
      return vcl::Key::Down;
    case VK_PRIOR:
      return vcl::Key::PageUp;
    case VK_NEXT:
      return vcl::Key::PageDown;
    case VK_HOME:
      return vcl::Key::Home;
    case VK_END:
      return vcl::Key::End;
    case VK_F4:
      return vcl::Key::F4;
    case VK_RETURN:
      return vcl::Key::Enter;
    case VK_ESCAPE:
      return vcl::Key::Escape;
    case VK_TAB:
      return vcl::Key::Tab;
    default:
      return vcl::Key::Other;
  }
}

bool Held(int key) { return GetKeyState(key) < 0; }

}  // namespace

ComboBox::ComboBox(TComboBox& owner, Form& form)
    : Control(form, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL),
      owner_(owner),
      field_(EditFieldOf(Handle())) {
  SendMessageW(Handle(), CB_SETMINVISIBLE, TComboBox::DropDownCount, 0);
  // The system's edit field takes 30,000 characters at most; the box sets no limit of its own.
  SendMessageW(Handle(), CB_LIMITTEXT, 0, 0);
}

void ComboBox::Describe(const TControlDescription& described) { DescribeControl(described); }

void ComboBox::ShowText(std::string_view text) {
  held_ = text;
  if (WindowText() != text) ShowWindowText(text);
}

void ComboBox::ClearItems() {
  // The system empties the edit field with the list; the text stays, as a program expects.
  SendQuietly(CB_RESETCONTENT);
  selected_ = -1;
  ShowHeldText(0, 0);
}

bool ComboBox::AddItem(std::string_view text) {
  const LRESULT added = SendQuietly(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(text).c_str()));
  return added != CB_ERR && added != CB_ERRSPACE;
}

bool ComboBox::DroppedDown() const {
  return SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

// The described height is the closed box's; the system makes it from the edit field's height,
// and takes the window's height as that of the box with its list dropped.
void ComboBox::Place(int numerator, int denominator, HFONT font) {
  Control::Place(numerator, denominator, font);
  const RECT& designed = DesignedBounds();
  closedHeight_ = MulDiv(designed.bottom - designed.top, numerator, denominator);
  RECT shown;
  GetWindowRect(Handle(), &shown);
  const auto field = int(SendMessageW(Handle(), CB_GETITEMHEIGHT, WPARAM(-1), 0));
  SendMessageW(Handle(), CB_SETITEMHEIGHT, WPARAM(-1),
               field + closedHeight_ - (shown.bottom - shown.top));
  SizeList();
}

// The dropped list shows as many rows as it has items, one empty row at least and eight at most.
void ComboBox::SizeList() {
  const int rows =
      std::clamp(int(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)), 1, TComboBox::DropDownCount);
  const auto row = int(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
  RECT shown;
  GetWindowRect(Handle(), &shown);
  SetWindowPos(Handle(), nullptr, 0, 0, shown.right - shown.left, closedHeight_ + rows * row + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::Notify(WORD code) {
  if (ProgramChanging()) return;
  if (code == CBN_SELCHANGE) {
    const auto index = int(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
    // A click on the item the box shows changes nothing; an arrow at the end of the list, which
    // the system may report all the same, moves nothing.
    if (index < 0 || (index == selected_ && (keyMoving_ || held_ == ItemText(index)))) return;
    Pick(index);
  } else if (code == CBN_EDITCHANGE) {
    held_ = WindowText();
    Raise(owner_.OnChange, &owner_);
  } else if (code == CBN_DROPDOWN) {
    SizeList();
  } else if (code == CBN_CLOSEUP) {
    closed_ = true;
  }
}

// The system may complete the typed text to an item when the list drops or when the mouse is
// released after the drop (Wine does), and tells nobody; the box would show a text its handlers
// never heard of. The text the box holds comes back, the caret at its end as after typing. A row
// the pointer rested on in the list is no selection once the list has closed; while the user
// types, the list's selection is left alone, so that nothing rewrites the text under an input
// method.
void ComboBox::Settled() {
  keyMoving_ = false;
  if (WindowText() != held_) {
    const auto end = DWORD(Utf16(held_).size());
    ShowHeldText(end, end);
  }
  if (std::exchange(closed_, false) && !DroppedDown()) Select(selected_);
}

// Sets the list's selection without a pick; the edit field keeps its text and caret.
void ComboBox::Select(int index) {
  if (SendMessageW(Handle(), CB_GETCURSEL, 0, 0) == index) return;
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  SendQuietly(CB_SETCURSEL, WPARAM(index));
  ShowHeldText(start, end);
}

void ComboBox::ShowHeldText(DWORD caretStart, DWORD caretEnd) {
  SendQuietly(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf16(held_).c_str()));
  SendMessageW(field_, EM_SETSEL, caretStart, caretEnd);
}

void ComboBox::ShowList(bool shown) {
  if (DroppedDown() != shown) SendMessageW(Handle(), CB_SHOWDROPDOWN, shown, 0);
}

bool ComboBox::TakeInput(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return TakeKey(message.wParam);
    case WM_MOUSEWHEEL:
      // Over the closed box the system's wheel changes the selection: a pick that the user did not
      // make. Over the dropped list it scrolls the list.
      return !DroppedDown();
    default:
      return false;
  }
}

bool ComboBox::TakeKey(WPARAM key) {
  const bool dropped = DroppedDown();
  switch (vcl::ComboBoxKeyAction(
      KeyOf(key), {.alt = Held(VK_MENU), .ctrl = Held(VK_CONTROL), .shift = Held(VK_SHIFT)},
      dropped)) {
    case vcl::KeyAction::Move:
      // The move starts from the last pick, not from a row the pointer rested on; with nothing
      // picked, it picks the first item.
      Select(selected_);
      keyMoving_ = selected_ >= 0;
      if (keyMoving_) return false;
      if (SendMessageW(Handle(), CB_GETCOUNT, 0, 0) > 0) {
        Select(0);
        Pick(0);
      }
      return true;
    case vcl::KeyAction::ToggleList:
      // Closing picks nothing: the system's own closing would take the row under the pointer.
      ShowList(!dropped);
      return true;
    case vcl::KeyAction::CloseList:
      ShowList(false);
      return true;
    case vcl::KeyAction::Ignore:
      return true;
    case vcl::KeyAction::Leave:
      ShowList(false);
      return false;
    case vcl::KeyAction::Edit:
      return false;
  }
  return false;
}

// The system shows a picked item's text only after telling of the pick; the handlers read the
// box's text, so it is set first.
void ComboBox::Pick(int index) {
  selected_ = index;
  ShowText(ItemText(index));
  RaisePick(owner_.OnClick, owner_.OnChange, &owner_);
}

std::string ComboBox::ItemText(int index) const {
  std::wstring text(SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  const LRESULT length =
      SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length < 0 ? 0 : size_t(length));
  return Utf8(text);
}

Edit::Edit(Form& form) : Control(form, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

void Edit::Describe(const TControlDescription& described) {
  DescribeControl(described);
  SendMessageW(Handle(), EM_SETREADONLY, described.ReadOnly, 0);
}

void Edit::ShowText(std::string_view text) { ShowWindowText(text); }

void Edit::Announce() {
  // Screen readers read a live region's changes where the focus is not.
  if (!liveRegion_) liveRegion_ = SetAccessibleNumber(Handle(), kLiveSettingProperty, kPolite);
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

Button::Button(TButton& owner, Form& form)
    : Control(form, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON), owner_(owner) {}

void Button::Describe(const TControlDescription& described) { DescribeControl(described); }

void Button::ShowText(std::string_view text) { ShowWindowText(text); }

void Button::Notify(WORD code) {
  if (code == BN_CLICKED) Raise(owner_.OnClick, &owner_);
}

// The dialog manager would press the form's default button instead of this one. A held key
// presses once.
bool Button::TakeInput(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  const bool repeated = (message.lParam & (1 << 30)) != 0;
  if (!repeated) Raise(owner_.OnClick, &owner_);
  return true;
}

// One line, clipped where it runs out of room, as the class library draws a label.
Label::Label(Form& form) : Control(form, WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX) {}

void Label::Describe(const TControlDescription& described) { DescribeControl(described); }

void Label::ShowText(std::string_view text) { ShowWindowText(text); }

void Label::Place(int numerator, int denominator, HFONT font) {
  Control::Place(numerator, denominator, font);
  const std::wstring caption = Utf16(Text());
  const HDC context = GetDC(Handle());
  const HGDIOBJ old = SelectObject(context, font);
  SIZE size{};
  GetTextExtentPoint32W(context, caption.c_str(), int(caption.size()), &size);
  SelectObject(context, old);
  ReleaseDC(Handle(), context);
  SetWindowPos(Handle(), nullptr, 0, 0, size.cx, size.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string ItemText(const TComboBox& box, int index) {
  return static_cast<const ComboBox&>(static_cast<const ComboBoxPeer&>(box.Peer())).ItemText(index);
}

bool DroppedDown(const TComboBox& box) {
  return static_cast<const ComboBox&>(static_cast<const ComboBoxPeer&>(box.Peer())).DroppedDown();
}

}  // namespace vcl::win

namespace vcl {

std::unique_ptr<ComboBoxPeer> MakePeer(TComboBox& box, FormPeer& form) {
  return std::make_unique<win::ComboBox>(box, static_cast<win::Form&>(form));
}

std::unique_ptr<EditPeer> MakePeer(TEdit& /*edit*/, FormPeer& form) {
  return std::make_unique<win::Edit>(static_cast<win::Form&>(form));
}

std::unique_ptr<ControlPeer> MakePeer(TButton& button, FormPeer& form) {
  return std::make_unique<win::Button>(button, static_cast<win::Form&>(form));
}

std::unique_ptr<ControlPeer> MakePeer(TLabel& /*label*/, FormPeer& form) {
  return std::make_unique<win::Label>(static_cast<win::Form&>(form));
}

}  // namespace vcl
