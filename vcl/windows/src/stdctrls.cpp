// SPDX-License-Identifier: MIT
#include <windows.h>

#include <commctrl.h>
#include <imm.h>
#include <oleacc.h>

#include <algorithm>
#include <utility>

#include "accessibility.h"
#include "vcl/combobox_keys.h"
#include "vcl/windows/handles.h"
#include "window_peers.h"

namespace vcl::windows {

namespace {

// UI Automation's LiveSetting property and its value Polite (uiautomationclient.h).
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

COMBOBOXINFO PartsOf(HWND box) {
  COMBOBOXINFO parts{};
  parts.cbSize = sizeof parts;
  GetComboBoxInfo(box, &parts);
  return parts;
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
    case VK_F10:
      return vcl::Key::F10;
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

vcl::Modifiers HeldModifiers() {
  return {.alt = Held(VK_MENU), .ctrl = Held(VK_CONTROL), .shift = Held(VK_SHIFT)};
}

// Asks the field for its menu as the system asks on the Menu key, from the keyboard (at no point,
// -1), once the key is handled: the menu runs a loop of its own until it closes.
void OpenEditMenu(HWND field) { PostMessageW(field, WM_CONTEXTMENU, WPARAM(field), LPARAM(-1)); }

}  // namespace

ComboBox::ComboBox(ComboBoxEvents& events, Form& form)
    : Control(form, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL),
      events_(events),
      field_(PartsOf(Handle()).hwndItem),
      list_(PartsOf(Handle()).hwndList) {
  // The system's edit field takes 30,000 characters at most; the box sets no limit of its own.
  SendMessageW(Handle(), CB_LIMITTEXT, 0, 0);
  // The edit field holds the focus, so screen readers ask it first.
  Watch(field_);
  Watch(list_);
}

void ComboBox::Describe(const TControlDescription& described) { DescribeControl(described); }

// The edit field, which holds the focus, goes by the box's name as well.
std::optional<AccessibleAnswer> ComboBox::AnswerFor(HWND part) const {
  return Control::AnswerFor(part == field_ ? Handle() : part);
}

// The system marks the list's row that the new text begins, or none, when the text is set; the
// selection stays the one the layer showed.
void ComboBox::ShowText(std::string_view text) {
  const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  ShowWindowText(text);
  ShowSelection(int(selected));
}

// Wine's edit field tells screen readers of no text it is given; the focused field tells each
// pick as its new value itself.
void ComboBox::ShowPicked(std::string_view text) {
  ShowText(text);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, field_, OBJID_CLIENT, CHILDID_SELF);
}

// Item by item: emptying the list at once (CB_RESETCONTENT) would empty the edit field too.
void ComboBox::ClearItems() {
  for (auto count = SendMessageW(Handle(), CB_GETCOUNT, 0, 0); count > 0; --count)
    SendQuietly(CB_DELETESTRING, WPARAM(count - 1));
  ShownTextChanged();
}

// The list is drawn in the box's font too.
std::wstring ComboBox::ShownText() const {
  std::wstring shown = Control::ShownText();
  const auto count = SendMessageW(Handle(), CB_GETCOUNT, 0, 0);
  for (LRESULT item = 0; item < count; ++item) {
    std::wstring text(SendMessageW(Handle(), CB_GETLBTEXTLEN, item, 0) + 1, L'\0');
    text.resize(SendMessageW(Handle(), CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text.data())));
    shown += text;
  }
  return shown;
}

bool ComboBox::AddItem(std::string_view text) {
  const LRESULT added = SendQuietly(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(text).c_str()));
  // Once in the Chinese face, a further item keeps the box there.
  if (!DrawsInChineseFace()) ShownTextChanged();
  return added != CB_ERR && added != CB_ERRSPACE;
}

// Set in the list itself: the box's own CB_SETCURSEL would rewrite the edit field's text, and
// empty it for no selection.
void ComboBox::ShowSelection(int index) {
  if (SendMessageW(list_, LB_GETCURSEL, 0, 0) != index)
    SendMessageW(list_, LB_SETCURSEL, WPARAM(index), 0);
}

void ComboBox::ShowRows(int rows) {
  SendMessageW(Handle(), CB_SETMINVISIBLE, WPARAM(rows), 0);
  rows_ = rows;
  SizeList();
}

void ComboBox::ShowList(bool dropped) {
  if (DroppedDown() != dropped) SendMessageW(Handle(), CB_SHOWDROPDOWN, dropped, 0);
}

bool ComboBox::DroppedDown() const {
  return SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

// The described height is the closed box's; the system makes it from the edit field's height,
// and takes the window's height as that of the box with its list dropped.
void ComboBox::Place(const Bounds& bounds, const ControlFonts& fonts) {
  placed_ = bounds;
  UseFonts(fonts);
  Fit();
}

void ComboBox::FontChanged() { Fit(); }

void ComboBox::Fit() {
  RECT shown;
  GetWindowRect(Handle(), &shown);
  const auto field = int(SendMessageW(Handle(), CB_GETITEMHEIGHT, WPARAM(-1), 0));
  SendMessageW(Handle(), CB_SETITEMHEIGHT, WPARAM(-1),
               field + placed_.height - (shown.bottom - shown.top));
  Move({placed_.left, placed_.top, placed_.width, DroppedHeight()});
}

int ComboBox::DroppedHeight() const {
  const auto row = int(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
  return placed_.height + rows_ * row + 2;
}

void ComboBox::SizeList() {
  RECT shown;
  GetWindowRect(Handle(), &shown);
  SetWindowPos(Handle(), nullptr, 0, 0, shown.right - shown.left, DroppedHeight(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::Notify(WORD code) {
  if (ProgramChanging()) return;
  switch (code) {
    case CBN_SELCHANGE:
      // The keys that move the selection never reach the system's box: the mouse chose a row.
      events_.ItemClicked(int(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)));
      break;
    case CBN_EDITCHANGE:
      // The composition's own changes, and the characters it committed, are told with its end.
      if (!InputMethodChanging() && !committed_) events_.Edited(WindowText());
      break;
    case CBN_DROPDOWN:
      events_.ListDropped();
      break;
    case CBN_CLOSEUP:
      // The system goes on with the list after telling of its closing; the box is told once it
      // has settled.
      closed_ = true;
      break;
    default:
      break;
  }
}

void ComboBox::Settled() {
  if (std::exchange(closed_, false) && !DroppedDown()) events_.ListClosed();
  events_.Settled();
}

void ComboBox::ShowCaret(Caret caret) {
  const auto place = caret == Caret::AtStart ? 0 : WPARAM(GetWindowTextLengthW(field_));
  SendMessageW(field_, EM_SETSEL, place, LPARAM(place));
}

// The system keeps no direction: the caret is at the selection's end.
EditSelection ComboBox::Selection() const {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(field_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return {.anchor = int(start), .caret = int(end)};
}

void ComboBox::Select(EditSelection selection) {
  SendMessageW(field_, EM_SETSEL, WPARAM(selection.anchor), LPARAM(selection.caret));
}

bool ComboBox::TakeInput(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      const vcl::KeyAction action = events_.KeyDown(KeyOf(message.wParam), HeldModifiers());
      if (action == vcl::KeyAction::OpenMenu) OpenEditMenu(field_);
      // The edit field, the dialog manager or the window does the rest of these.
      return action != vcl::KeyAction::Edit && action != vcl::KeyAction::Leave;
    }
    case WM_MOUSEWHEEL:
      return !events_.WheelTurned();
    default:
      return false;
  }
}

void ComboBox::Composition(UINT message, LPARAM details) {
  switch (message) {
    case WM_IME_STARTCOMPOSITION:
      committed_ = false;
      events_.Composing();
      break;
    case WM_IME_COMPOSITION:
      if ((details & GCS_RESULTSTR) != 0)
        committed_ = true;
      else
        events_.Composing();
      break;
    case WM_IME_ENDCOMPOSITION:
      // The committed text comes as characters, which the input method may post.
      PostMessageW(field_, kCompositionTextIn, 0, 0);
      break;
    case kCompositionTextIn:
      events_.CompositionEnded(std::exchange(committed_, false));
      break;
    default:
      break;
  }
}

Edit::Edit(Form& form) : Control(form, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

void Edit::Describe(const TControlDescription& described) {
  DescribeControl(described);
  SendMessageW(Handle(), EM_SETREADONLY, described.ReadOnly, 0);
}

void Edit::ShowText(std::string_view text) { ShowWindowText(text); }

bool Edit::TakeInput(const MSG& message) {
  const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (!keyDown || !vcl::OpensEditMenu(KeyOf(message.wParam), HeldModifiers())) return false;
  OpenEditMenu(Handle());
  return true;
}

// Told of the announcement child, whose name is the text: screen readers say a live region's change
// by the name of what changed (NVDA and Narrator alike), and the box's own name says what it is.
void Edit::Announce() {
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Handle(), OBJID_CLIENT, kAnnouncement);
}

// For UI Automation's clients (Narrator), which read a live region's changes where the focus is
// not only when the element says it is one.
void Edit::Annotate() const {
  SetAccessibleNumber(Handle(), kAnnouncement, kLiveSettingProperty, kPolite);
}

std::optional<AccessibleAnswer> Edit::AnswerFor(HWND part) const {
  if (part != Handle()) return std::nullopt;
  return AccessibleAnswer{.name = Utf16(AccessibleName), .announces = true};
}

Button::Button(ButtonEvents& events, Form& form)
    : Control(form, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON), events_(events) {}

void Button::Describe(const TControlDescription& described) { DescribeControl(described); }

// Windows' own object for a push button says what it is; Wine's says only "client".
std::optional<AccessibleAnswer> Button::AnswerFor(HWND part) const {
  if (part != Handle()) return std::nullopt;
  return AccessibleAnswer{.name = Utf16(AccessibleName), .role = ROLE_SYSTEM_PUSHBUTTON};
}

void Button::ShowText(std::string_view text) { ShowWindowText(text); }

void Button::Notify(WORD code) {
  if (code == BN_CLICKED) events_.Clicked();
}

// Kept from the dialog manager, which would press the form's default button instead.
bool Button::TakeInput(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  events_.EnterPressed((message.lParam & (1 << 30)) != 0);
  return true;
}

// One line, clipped where it runs out of room, as the class library draws a label.
Label::Label(Form& form) : Control(form, WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX) {}

void Label::Describe(const TControlDescription& described) { DescribeControl(described); }

void Label::ShowText(std::string_view text) { ShowWindowText(text); }

void Label::Place(const Bounds& bounds, const ControlFonts& fonts) {
  const HFONT font = UseFonts(fonts);
  const std::wstring caption = Utf16(Text());
  const HDC context = GetDC(Handle());
  const HGDIOBJ old = SelectObject(context, font);
  SIZE size{};
  GetTextExtentPoint32W(context, caption.c_str(), int(caption.size()), &size);
  SelectObject(context, old);
  ReleaseDC(Handle(), context);
  Move({bounds.left, bounds.top, size.cx, size.cy});
}

}  // namespace vcl::windows

namespace vcl {

std::unique_ptr<ComboBoxPeer> MakeComboBoxPeer(ComboBoxEvents& events, FormPeer& form) {
  return std::make_unique<windows::ComboBox>(events, static_cast<windows::Form&>(form));
}

std::unique_ptr<EditPeer> MakeEditPeer(FormPeer& form) {
  return std::make_unique<windows::Edit>(static_cast<windows::Form&>(form));
}

std::unique_ptr<ControlPeer> MakeButtonPeer(ButtonEvents& events, FormPeer& form) {
  return std::make_unique<windows::Button>(events, static_cast<windows::Form&>(form));
}

std::unique_ptr<ControlPeer> MakeLabelPeer(FormPeer& form) {
  return std::make_unique<windows::Label>(static_cast<windows::Form&>(form));
}

}  // namespace vcl
