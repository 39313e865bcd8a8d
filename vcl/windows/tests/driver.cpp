// SPDX-License-Identifier: MIT
// The shared tests' input as the system's own, through SendInput, into the system's controls.
#include "driver.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <imm.h>
#include <oleacc.h>

#include <cstdint>
#include <iterator>
#include <string_view>

#include "annotations.h"
#include "input.h"
#include "test_form.h"
#include "vcl/windows/handles.h"

using input::DroppedDown;
using vcl::windows::ColorToRGB;
using vcl::windows::HandleOf;
using vcl::windows::Utf16;
using vcl::windows::Utf8;

namespace driver {

namespace {

WORD VirtualKey(vcl::Key key) {
  switch (key) {
    case vcl::Key::Up:
      return VK_UP;
    case vcl::Key::Down:
      return VK_DOWN;
    case vcl::Key::PageUp:
      return VK_PRIOR;
    case vcl::Key::PageDown:
      return VK_NEXT;
    case vcl::Key::Home:
      return VK_HOME;
    case vcl::Key::End:
      return VK_END;
    case vcl::Key::F4:
      return VK_F4;
    case vcl::Key::F10:
      return VK_F10;
    case vcl::Key::Enter:
      return VK_RETURN;
    case vcl::Key::Escape:
      return VK_ESCAPE;
    case vcl::Key::Tab:
      return VK_TAB;
    case vcl::Key::Other:
      break;
  }
  return 'A';
}

// The buffer has one place more than the length, for the closing null, and is then cut to what was
// copied: 臺北 takes three places and ends as two.
std::string TextOf(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), int(text.size())));
  return Utf8(text);
}

// For a combo box the focus is in the edit field inside it, which IsChild finds.
bool HoldsFocus(HWND window) {
  const HWND focus = GetFocus();
  return focus == window || IsChild(window, focus);
}

// The keys go to the focused window: the box gets the focus first, as from a click after the
// end of its text.
void Reach(const TComboBox& box) {
  if (HoldsFocus(HandleOf(box))) return;
  SetFocus(HandleOf(box));
  const auto end = WPARAM(GetWindowTextLengthW(input::PartsOf(box).hwndItem));
  SendMessageW(input::PartsOf(box).hwndItem, EM_SETSEL, end, LPARAM(end));
  input::Settle();
}

}  // namespace

std::unique_ptr<TForm> MakeForm(const TFormDescription& description) {
  return MakeTestForm(description);
}

// The leading colons name the test form's function; without them the call would find this one and
// never end.
void ShowWithFocus(TForm& form, TComboBox& box) { ::ShowWithFocus(form, box); }

// Closes by message, so neither the focus nor the caret is touched first, as a key press through
// Reach would do.
void CloseList(TComboBox& box) {
  if (DroppedDown(box)) SendMessageW(HandleOf(box), CB_SHOWDROPDOWN, FALSE, 0);
}

bool Shown(const TForm& form) { return IsWindowVisible(HandleOf(form)) != FALSE; }

// SendInput's keys go to the foreground window, so the form is brought there once it is visible,
// and the messages of both steps are handled before a test goes on.
void Show(TForm& form) {
  Application->Initialize();
  ShowWindow(HandleOf(form), SW_SHOWNORMAL);
  SetForegroundWindow(HandleOf(form));
  input::Settle();
}

void Type(TComboBox& box, std::string_view text) {
  Reach(box);
  input::Type(Utf16(text));
}

namespace {

std::vector<WORD> Modifiers(const vcl::Modifiers& held) {
  std::vector<WORD> modifiers;
  if (held.alt) modifiers.push_back(VK_MENU);
  if (held.ctrl) modifiers.push_back(VK_CONTROL);
  if (held.shift) modifiers.push_back(VK_SHIFT);
  return modifiers;
}

}  // namespace

void Press(TComboBox& box, vcl::Key key, vcl::Modifiers held) {
  Reach(box);
  input::Press(VirtualKey(key), Modifiers(held));
}

namespace {

void PressEditKey(EditKey key) {
  switch (key) {
    case EditKey::Left:
      return input::Press(VK_LEFT);
    case EditKey::Backspace:
      return input::Press(VK_BACK);
    case EditKey::Delete:
      return input::Press(VK_DELETE);
    case EditKey::SelectToEnd:
      return input::Press(VK_END, {VK_SHIFT});
    case EditKey::SelectAll:
      // Home then Shift+End: Ctrl+A selects all only with common controls 6.
      input::Press(VK_HOME);
      return input::Press(VK_END, {VK_SHIFT});
    case EditKey::Cut:
      return input::Press('X', {VK_CONTROL});
  }
}

}  // namespace

void Press(TComboBox& box, EditKey key) {
  Reach(box);
  PressEditKey(key);
}

namespace {

// What an input method does through the system's input method manager, in the box's edit field,
// which has the focus: each call has the manager send the field its composition messages.
template <class Call>
void InInputMethod(TComboBox& box, Call call) {
  Reach(box);
  const HWND field = input::PartsOf(box).hwndItem;
  const HIMC context = ImmGetContext(field);
  ASSERT_NE(context, nullptr) << "the edit field has no input method context";
  call(context);
  ImmReleaseContext(field, context);
  input::Settle();
}

bool Composing(HIMC context) {
  return ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0) > 0;
}

void SetComposition(HIMC context, std::wstring text) {
  EXPECT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, text.data(),
                                       DWORD(text.size() * sizeof(wchar_t)), nullptr, 0))
      << "the input method manager took no composition";
}

}  // namespace

// Without a composition, the system's edit field takes an input method's commit as typed
// characters; with one, the input method completes it with the text.
void Commit(TComboBox& box, std::string_view text) {
  bool composed = false;
  InInputMethod(box, [&composed, &text](HIMC context) {
    composed = Composing(context);
    if (!composed) return;
    SetComposition(context, Utf16(text));
    ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  });
  if (!composed) Type(box, text);
}

void Compose(TComboBox& box, std::string_view composition) {
  InInputMethod(box, [&composition](HIMC context) { SetComposition(context, Utf16(composition)); });
}

void CancelComposition(TComboBox& box) {
  InInputMethod(box, [](HIMC context) { ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0); });
}

// Gives the focus without setting a caret, unlike Reach, which places it at the end of a combo
// box's text.
void Type(TEdit& edit, std::string_view text) {
  SetFocus(HandleOf(edit));
  input::Type(Utf16(text));
}

void Press(TEdit& edit, EditKey key) {
  SetFocus(HandleOf(edit));
  PressEditKey(key);
}

void Press(TEdit& edit, vcl::Key key, vcl::Modifiers held) {
  SetFocus(HandleOf(edit));
  input::Press(VirtualKey(key), Modifiers(held));
}

namespace {

bool menuOpened = false;

// A popup menu of this thread shown, a window of the system's menu class: it is ended.
void CALLBACK CloseShownMenu(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/,
                             DWORD /*time*/) {
  const auto isShownMenu = [](HWND window, LPARAM found) {
    wchar_t name[8] = {};
    GetClassNameW(window, name, int(std::size(name)));
    if (std::wstring_view(name) != L"#32768" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<bool*>(found) = true;
    return FALSE;
  };
  bool shown = false;
  EnumThreadWindows(GetCurrentThreadId(), isShownMenu, reinterpret_cast<LPARAM>(&shown));
  if (!shown) return;
  menuOpened = true;
  EndMenu();
}

}  // namespace

// The system's menu runs a loop of its own until it closes, handling the thread's timers: one of
// them sees the menu and closes it.
bool OpensEditMenu(const std::function<void()>& action) {
  menuOpened = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, CloseShownMenu);
  action();
  KillTimer(nullptr, timer);
  return menuOpened;
}

void Paste(TComboBox& box, std::string_view text) {
  Reach(box);
  input::Copy(Utf16(text));
  input::Press('V', {VK_CONTROL});
}

// A click on the arrow works both ways: it drops a closed list and closes a dropped one.
void ClickArrow(TComboBox& box) { input::Drop(box); }

void ClickItem(TComboBox& box, int row) { input::ClickItem(box, row); }

// Only moves the pointer. The list must be dropped already, while ClickItem drops it when needed.
void HoverItem(TComboBox& box, int row) { input::MoveTo(input::ItemPlace(box, row)); }

void ReleaseOffTheList(TComboBox& box, int row) { input::ReleaseOffTheList(box, row); }

// The button serves as the place outside the box, so the click also presses it.
void ClickOutside(TComboBox& /*box*/, TButton& button) { input::Click(button); }

void Wheel(TComboBox& box) { input::Wheel(box); }

void Click(TButton& button) { input::Click(button); }

bool Dropped(const TComboBox& box) { return DroppedDown(box); }

namespace {

// For a row that does not exist both messages answer CB_ERR, -1: the buffer then has -1 + 1 = 0
// places and the negative length becomes an empty text.
std::string ItemText(const TComboBox& box, int row) {
  std::wstring text(SendMessageW(HandleOf(box), CB_GETLBTEXTLEN, row, 0) + 1, L'\0');
  const LRESULT length =
      SendMessageW(HandleOf(box), CB_GETLBTEXT, row, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length < 0 ? 0 : size_t(length));
  return Utf8(text);
}

}  // namespace

std::vector<std::string> Items(const TComboBox& box) {
  std::vector<std::string> items;
  items.reserve(std::size_t(Count(box)));
  for (int row = 0; row < Count(box); ++row) items.push_back(ItemText(box, row));
  return items;
}

// Gives -1, CB_ERR, when no item is selected.
int Selected(const TComboBox& box) { return int(SendMessageW(HandleOf(box), CB_GETCURSEL, 0, 0)); }

int Count(const TComboBox& box) { return int(SendMessageW(HandleOf(box), CB_GETCOUNT, 0, 0)); }

int DroppedRows(TComboBox& box) {
  Reach(box);
  input::Press(VK_F4);
  RECT list;
  GetWindowRect(input::PartsOf(box).hwndList, &list);
  const auto row = int(SendMessageW(HandleOf(box), CB_GETITEMHEIGHT, 0, 0));
  input::Press(VK_F4);
  return row > 0 ? int(list.bottom - list.top) / row : 0;
}

namespace {

std::pair<DWORD, DWORD> SelectionOf(const TComboBox& box) {
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(input::PartsOf(box).hwndItem, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  return {start, end};
}

}  // namespace

int Caret(const TComboBox& box) { return int(SelectionOf(box).second); }

std::string SelectedText(const TComboBox& box) {
  const auto [start, end] = SelectionOf(box);
  return Utf8(Utf16(TextOf(HandleOf(box))).substr(start, end - start));
}

namespace {

// Records the edit field's text after each message that changed it.
LRESULT CALLBACK Watched(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                         DWORD_PTR texts) {
  // The field handles the message first, so that the text read below is the one the message left.
  const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  // Reading the text sends these.
  if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH) return result;
  auto& shown = *reinterpret_cast<std::vector<std::string>*>(texts);
  const std::string now = TextOf(window);
  // Many messages leave the text as it was, so only a text unlike the last one is added.
  if (shown.empty() || shown.back() != now) shown.push_back(now);
  return result;
}

}  // namespace

// The system tells screen readers of each change of an edit field's text; whatever message made
// it, the field's text after it is what they hear.
std::vector<std::string> TextsShownWhile(TComboBox& box, const std::function<void()>& action) {
  const HWND field = input::PartsOf(box).hwndItem;
  std::vector<std::string> shown{TextOf(field)};
  SetWindowSubclass(field, Watched, 2, reinterpret_cast<DWORD_PTR>(&shown));
  action();
  RemoveWindowSubclass(field, Watched, 2);
  shown.erase(shown.begin());
  return shown;
}

namespace {

LRESULT CALLBACK Limited(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                         DWORD_PTR capacity) {
  // With a capacity of 3, three items are added and the fourth gets CB_ERRSPACE. The count asked
  // for here comes through this same procedure, which passes it on because it is not CB_ADDSTRING.
  if (message == CB_ADDSTRING && SendMessageW(window, CB_GETCOUNT, 0, 0) >= LRESULT(capacity))
    return CB_ERRSPACE;
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// The capacity itself travels as the subclass's data, so there is no object to keep alive. A
// further call with the same procedure and number replaces the capacity.
void LimitList(TComboBox& box, int capacity) {
  SetWindowSubclass(HandleOf(box), Limited, 1, DWORD_PTR(capacity));
}

const char* CannotShow(Limit limit) {
  switch (limit) {
    case Limit::Announcements:
      return nullptr;
    case Limit::ChineseTypedIntoADroppedList:
      return input::UnderWine()
                 ? "Wine delivers a Chinese character typed into a dropped list twice; Windows "
                   "once"
                 : nullptr;
    case Limit::ReleaseOffTheListPicksNothing:
      return "the system's list takes a press on a row, released anywhere, as a pick of that row";
    case Limit::CommitRightAfterAPasteIntoAComposition:
      return input::UnderWine() ? "Wine's edit field holds the composition in its own text, where "
                                  "a paste replaces it, and the commit then replaces the pasted "
                                  "text"
                                : nullptr;
  }
  return nullptr;
}

namespace {

// Escape leaves the switch for the return at the end, which also gives a value outside the enum an
// answer.
WORD VirtualKey(ButtonKey key) {
  switch (key) {
    case ButtonKey::Enter:
      return VK_RETURN;
    case ButtonKey::Space:
      return VK_SPACE;
    case ButtonKey::Escape:
      break;
  }
  return VK_ESCAPE;
}

void FocusOn(const TControl& control) {
  SetFocus(HandleOf(control));
  // Lets the control handle its focus messages before a key comes.
  input::Settle();
}

}  // namespace

void Press(TButton& button, ButtonKey key) {
  FocusOn(button);
  input::Press(VirtualKey(key));
}

void Press(TEdit& edit, ButtonKey key) {
  FocusOn(edit);
  input::Press(VirtualKey(key));
}

// Sends two key-downs before the key-up, as the keyboard repeats a key that is held.
void HoldEnter(TButton& button) {
  FocusOn(button);
  input::Hold(VK_RETURN);
}

void PressTab(bool backwards) {
  if (backwards)
    input::Press(VK_TAB, {VK_SHIFT});
  else
    input::Press(VK_TAB);
}

void Focus(TButton& button) { FocusOn(button); }

namespace {

// Kept outside the function that uses it because a WinEvent callback is given no pointer of the
// caller's. The window is kept with each text so that the events can be sorted out afterwards.
std::vector<std::pair<HWND, std::string>> announced;

// Screen readers say a live region's change by the name of the object it was told of.
void CALLBACK RecordAnnouncement(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                 DWORD) {
  IAccessible* told = nullptr;
  VARIANT which{};
  if (FAILED(AccessibleObjectFromEvent(window, DWORD(object), DWORD(child), &told, &which))) return;
  BSTR name = nullptr;
  told->get_accName(which, &name);
  announced.emplace_back(window, name != nullptr ? Utf8(name) : "");
  SysFreeString(name);
  told->Release();
}

}  // namespace

std::vector<std::string> AnnouncedWhile(const TEdit& edit, const std::function<void()>& action) {
  // Drops what an earlier call recorded.
  announced.clear();
  // Out of context, the events come through this thread's message queue, so the action must let
  // messages be handled, as the input functions do by settling. Only this process's events are
  // asked for, from all of its threads.
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      RecordAnnouncement, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  EXPECT_NE(hook, nullptr);
  action();
  UnhookWinEvent(hook);
  std::vector<std::string> texts;
  // Other live regions of the process are heard by the same hook, so only the edit's own texts are
  // kept.
  for (const auto& [window, text] : announced)
    if (window == HandleOf(edit)) texts.push_back(text);
  return texts;
}

bool HasFocus(const TComboBox& box) { return HoldsFocus(HandleOf(box)); }

bool HasFocus(const TButton& button) { return HoldsFocus(HandleOf(button)); }

bool HasFocus(const TEdit& edit) { return HoldsFocus(HandleOf(edit)); }

namespace {

// The result is dereferenced at once, so the name must be that of a control on the form.
TControl& ControlOf(const TForm& form, std::string_view name) {
  return *vcl::FindControl<TControl>(form, name);
}

std::wstring ClassOf(HWND window) {
  // Starts as zeros, so a failed call gives an empty name, which equals none of the classes
  // compared with it.
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The colour the control's text is drawn in: a push button's is the theme's button text, as the
// system draws it; the others' is what the form gives when they are painted.
TColor TextColorOf(const TForm& form, HWND control) {
  const std::wstring kind = ClassOf(control);
  if (kind == WC_BUTTONW) return GetSysColor(COLOR_BTNTEXT);
  // A text box that can be edited and a combo box ask their parent for colours by one message; a
  // read-only text box and a label ask by the other.
  const bool editable =
      (kind == WC_EDITW && (GetWindowLongPtrW(control, GWL_STYLE) & ES_READONLY) == 0) ||
      kind == WC_COMBOBOXW;
  const HDC context = GetDC(control);
  // The form is asked as if the control were being painted. Its answer sets the text colour on the
  // device context, so the colour is read before the context is released.
  SendMessageW(HandleOf(form), editable ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC,
               reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(control));
  const COLORREF color = GetTextColor(context);
  ReleaseDC(control, context);
  return color;
}

// Before the tests make their forms, so that the names the forms annotate can be read back on a
// system that keeps none.
class AnnotationsKept : public testing::Environment {
 public:
  void SetUp() override { annotations::StandInWhereTheSystemKeepsNone(); }
};
// Registered while the program's statics are initialised, before the tests run. The test library
// owns the object and deletes it.
[[maybe_unused]] testing::Environment* const annotationsKept =
    testing::AddGlobalTestEnvironment(new AnnotationsKept);

// IAccessible's interface identifier, which both of mingw-w64's libraries that hold it define.
constexpr IID kAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

}  // namespace

// The place is the whole window's, on the screen, but the size is the client area's, without the
// frame. A client rectangle starts at 0, 0, so its right and bottom are the width and height.
FormShown ShownOf(const TForm& form) {
  RECT outer{};
  GetWindowRect(HandleOf(form), &outer);
  RECT client{};
  GetClientRect(HandleOf(form), &client);
  const auto style = DWORD(GetWindowLongPtrW(HandleOf(form), GWL_STYLE));
  return {TextOf(HandleOf(form)),
          int(outer.left),
          int(outer.top),
          int(client.right),
          int(client.bottom),
          (style & WS_THICKFRAME) != 0,
          (style & WS_MAXIMIZEBOX) != 0,
          (style & WS_MINIMIZEBOX) != 0,
          (style & WS_SYSMENU) != 0};
}

int TextHeightOf(const TForm& form) {
  // The face the description names, not the Chinese face the form draws its texts in.
  LOGFONTW described{};
  GetObjectW(HGDIOBJ(SendMessageW(HandleOf(form), WM_GETFONT, 0, 0)), sizeof described, &described);
  // The character set takes part in the system's choice of a font; the default one leaves the
  // choice to the face's name and size.
  described.lfCharSet = DEFAULT_CHARSET;
  const HFONT font = CreateFontIndirectW(&described);
  const int height = vcl::windows::TextHeightOf(HandleOf(form), font);
  // Only the font made here is deleted; the form's own was just described.
  DeleteObject(font);
  return height;
}

namespace {

// The part of the control that its text is drawn in, in the form's client area: an edit field's
// formatting rectangle, a box's edit field's, or the client area.
RECT TextAreaOf(const TForm& form, HWND control) {
  const HWND field = input::PartsOf(control).hwndItem;
  const HWND drawing = field != nullptr ? field : control;
  RECT area{};
  if (ClassOf(drawing) == WC_EDITW)
    SendMessageW(drawing, EM_GETRECT, 0, LPARAM(&area));
  else
    GetClientRect(drawing, &area);
  MapWindowPoints(drawing, HandleOf(form), reinterpret_cast<POINT*>(&area), 2);
  return area;
}

}  // namespace

ControlShown ShownOf(const TForm& form, std::string_view name) {
  const HWND control = HandleOf(ControlOf(form, name));
  const RECT textArea = TextAreaOf(form, control);
  RECT place{};
  GetWindowRect(control, &place);
  MapWindowPoints(nullptr, HandleOf(form), reinterpret_cast<POINT*>(&place), 2);
  LOGFONTW font{};
  GetObjectW(HGDIOBJ(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
  const bool readOnly =
      ClassOf(control) == WC_EDITW && (GetWindowLongPtrW(control, GWL_STYLE) & ES_READONLY) != 0;
  return {int(place.left),
          int(place.top),
          int(place.right - place.left),
          int(place.bottom - place.top),
          int(-font.lfHeight),
          font.lfUnderline != 0,
          TextColorOf(form, control),
          TextOf(control),
          readOnly,
          int(textArea.left),
          int(textArea.right)};
}

TColor Drawn(TColor color) { return ColorToRGB(color); }

Screenshot ScreenshotOf(const TForm& form) {
  const HWND window = HandleOf(form);
  // Has any waiting paint done now, so that the picture is not of an outdated window.
  UpdateWindow(window);
  RECT client{};
  GetClientRect(window, &client);
  Screenshot shot{int(client.right), int(client.bottom), {}};
  const HDC shown = GetDC(window);
  const HDC copy = CreateCompatibleDC(shown);
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = shot.width;
  format.bmiHeader.biHeight = -shot.height;  // top row first
  format.bmiHeader.biPlanes = 1;
  // With four bytes a pixel the rows need no padding, so the loop below can run through width
  // times height pixels without a break.
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  // CreateDIBSection points this at the bitmap's own memory, so the pixels must be read before the
  // bitmap is deleted.
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(shown, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, shot.width, shot.height, shown, 0, 0, SRCCOPY);
  // GDI may hold drawing calls back; the copy must be finished before its memory is read directly.
  GdiFlush();
  // Each pixel is blue, green, red and a byte unused: a COLORREF's bytes the other way round.
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int i = 0; i < shot.width * shot.height; ++i) {
    const std::uint32_t pixel = pixels[i];
    // GetBValue reads the third byte, which is red here, and GetRValue the first, which is blue:
    // 0x00112233 becomes RGB(0x11, 0x22, 0x33), that is 0x00332211.
    shot.pixels.push_back(RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)));
  }
  // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
  // back first.
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(window, shown);
  return shot;
}

std::string HeardNameOf(const TForm& form, std::string_view name) {
  // Asked as a screen reader asks, of the window that takes the focus: a combo box's edit field.
  const HWND control = HandleOf(ControlOf(form, name));
  const HWND field = input::PartsOf(control).hwndItem;
  IAccessible* object = nullptr;
  if (FAILED(AccessibleObjectFromWindow(field != nullptr ? field : control, DWORD(OBJID_CLIENT),
                                        kAccessible, reinterpret_cast<void**>(&object))))
    return {};
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR heard = nullptr;
  object->get_accName(self, &heard);
  std::string heardName = heard != nullptr ? Utf8(heard) : "";
  SysFreeString(heard);
  object->Release();
  return heardName;
}

}  // namespace driver
