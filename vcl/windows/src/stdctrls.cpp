// SPDX-License-Identifier: MIT
#include "vcl/stdctrls.h"

#include <commctrl.h>
#include <oleacc.h>

#include "vcl/forms.h"

namespace {

// The class library's default number of rows a dropped list shows.
constexpr int kDropDownCount = 8;

// UI Automation's LiveSetting property and its value Polite (uiautomationclient.h).
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

// Screen readers read a live region's changes where the focus is not; true once marked.
bool MarkAsPoliteLiveRegion(HWND window) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (FAILED(com) && com != RPC_E_CHANGED_MODE) return false;
  IAccPropServices* services = nullptr;
  bool marked = false;
  if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    marked = SUCCEEDED(services->SetHwndProp(window, DWORD(OBJID_CLIENT), CHILDID_SELF,
                                             kLiveSettingProperty, polite));
    services->Release();
  }
  return marked;
}

}  // namespace

void TComboBoxItems::Clear() {
  // The system empties the edit field with the list; the text stays, as a program expects.
  const std::string text = box_.Text();
  box_.SendQuietly(CB_RESETCONTENT);
  box_.TControl::SetText(text);
  box_.shown_ = -1;
}

void TComboBoxItems::Add(std::string_view text) {
  const LRESULT added =
      box_.SendQuietly(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16(text).c_str()));
  if (added == CB_ERR || added == CB_ERRSPACE) throw Exception("Unable to insert a line");
}

TComboBox::TComboBox(TForm& form)
    : TControl(form, WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL) {
  SendMessageW(Handle(), CB_SETMINVISIBLE, kDropDownCount, 0);
}

void TComboBox::SetText(std::string_view text) {
  if (Text() == text) return;
  TControl::SetText(text);
  shown_ = -1;
}

bool TComboBox::DroppedDown() const {
  return SendMessageW(Handle(), CB_GETDROPPEDSTATE, 0, 0) != FALSE;
}

// The described height is the closed box's; the system makes it from the edit field's height,
// and takes the window's height as that of the box with its list dropped.
void TComboBox::Place(int numerator, int denominator, HFONT font) {
  TControl::Place(numerator, denominator, font);
  const RECT& designed = DesignedBounds();
  const int closed = MulDiv(designed.bottom - designed.top, numerator, denominator);
  RECT shown;
  GetWindowRect(Handle(), &shown);
  const auto field = int(SendMessageW(Handle(), CB_GETITEMHEIGHT, WPARAM(-1), 0));
  SendMessageW(Handle(), CB_SETITEMHEIGHT, WPARAM(-1), field + closed - (shown.bottom - shown.top));
  const auto row = int(SendMessageW(Handle(), CB_GETITEMHEIGHT, 0, 0));
  SetWindowPos(Handle(), nullptr, 0, 0, shown.right - shown.left, closed + kDropDownCount * row + 2,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TComboBox::Notify(WORD code) {
  if (ProgramChanging()) return;
  if (code == CBN_SELCHANGE) {
    const auto index = int(SendMessageW(Handle(), CB_GETCURSEL, 0, 0));
    // A click on the item the box shows changes nothing.
    if (index < 0 || (index == shown_ && Text() == ItemText(index))) return;
    Pick(index);
  } else if (code == CBN_EDITCHANGE) {
    shown_ = -1;
    if (OnChange) OnChange(this);
  } else if (code == CBN_DROPDOWN) {
    textBeforeDrop_ = Text();
    PostMessageW(Form().Handle(), TForm::kSettle, 0, reinterpret_cast<LPARAM>(Handle()));
  }
}

// Dropping the list picks nothing. The system may complete the text to the first item that
// begins with it and tell nobody (Wine does); the text the user typed comes back.
void TComboBox::Settled() { TControl::SetText(textBeforeDrop_); }

bool TComboBox::TakeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
  const WPARAM key = message.wParam;
  const bool alt = GetKeyState(VK_MENU) < 0;
  if (!alt && (key == VK_RETURN || key == VK_ESCAPE)) {
    // Neither presses a button of the form nor closes it; in a dropped list, they close the
    // list without a pick.
    if (DroppedDown()) SendMessageW(Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    return true;
  }
  const bool togglesList = alt ? key == VK_UP || key == VK_DOWN : key == VK_F4;
  if (togglesList) {
    // Closing picks nothing: the system's own closing would take the row under the pointer.
    if (!DroppedDown()) return false;
    SendMessageW(Handle(), CB_SHOWDROPDOWN, FALSE, 0);
    return true;
  }
  const bool movesSelection =
      !alt && (key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT);
  // With nothing selected, every key that moves the selection picks the first item.
  if (!movesSelection || SendMessageW(Handle(), CB_GETCURSEL, 0, 0) != CB_ERR ||
      SendMessageW(Handle(), CB_GETCOUNT, 0, 0) <= 0)
    return false;
  SendQuietly(CB_SETCURSEL, 0);
  Pick(0);
  return true;
}

// The system shows a picked item's text only after telling of the pick; the handlers read the
// box's text, so it is set first.
void TComboBox::Pick(int index) {
  shown_ = index;
  TControl::SetText(ItemText(index));
  if (OnClick) OnClick(this);
  if (OnChange) OnChange(this);
}

std::string TComboBox::ItemText(int index) const {
  std::wstring text(SendMessageW(Handle(), CB_GETLBTEXTLEN, index, 0) + 1, L'\0');
  const LRESULT length =
      SendMessageW(Handle(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length < 0 ? 0 : size_t(length));
  return Utf8(text);
}

TEdit::TEdit(TForm& form)
    : TControl(form, WC_EDITW, WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE) {}

void TEdit::SetReadOnly(bool readOnly) { SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0); }

void TEdit::Announce() {
  if (!liveRegion_) liveRegion_ = MarkAsPoliteLiveRegion(Handle());
  NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Handle(), OBJID_CLIENT, CHILDID_SELF);
}

TButton::TButton(TForm& form) : TControl(form, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON) {}

void TButton::Notify(WORD code) {
  if (code == BN_CLICKED && OnClick) OnClick(this);
}

// The dialog manager would press the form's default button instead of this one.
bool TButton::TakeKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
  if (OnClick) OnClick(this);
  return true;
}

// One line, clipped where it runs out of room, as the class library draws a label.
TLabel::TLabel(TForm& form) : TControl(form, WC_STATICW, SS_LEFTNOWORDWRAP | SS_NOPREFIX) {}
