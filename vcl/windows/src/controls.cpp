// SPDX-License-Identifier: MIT
#include <windows.h>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "accessible_object.h"
#include "vcl/windows/handles.h"
#include "window_peers.h"

namespace vcl::windows {

namespace {

// Identifiers above the dialog manager's own (IDOK, IDCANCEL, ...), so that its commands are
// never taken for a control's.
int NextControlId() {
  static int next = 100;
  return next++;
}

// A watched window's own procedure, and the control it is part of.
struct Watched {
  WNDPROC system;
  Control* control;
};

// The watch stands in front of each window's procedure by itself. Through comctl32's
// SetWindowSubclass every message would first look the window's subclasses up in its properties,
// twice, and under Wine each look-up is a call to its server: a tenth of the window's start-up.
std::unordered_map<HWND, Watched> watched;

LRESULT CALLBACK WatchedPart(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const auto found = watched.find(window);
  const Watched watch = found->second;
  switch (message) {
    case WM_NCDESTROY:
      watched.erase(found);
      break;
    case WM_GETOBJECT:
      watch.control->ScreenReaderAsked();
      if (DWORD(lParam) == DWORD(OBJID_CLIENT)) {
        const auto answer = watch.control->AnswerFor(window);
        if (const LRESULT object = answer ? AnswerScreenReader(window, wParam, *answer) : 0)
          return object;
      }
      break;
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
      watch.control->Composition(message, lParam);
      return watch.control->LetSystemCompose(watch.system, window, message, wParam, lParam);
    case kCompositionTextIn:
      watch.control->Composition(message, lParam);
      return 0;
    case WM_IME_ENDCOMPOSITION: {
      const LRESULT result =
          watch.control->LetSystemCompose(watch.system, window, message, wParam, lParam);
      watch.control->Composition(message, lParam);
      return result;
    }
    default:
      break;
  }
  return CallWindowProcW(watch.system, window, message, wParam, lParam);
}

}  // namespace

Control::Control(Form& form, const wchar_t* systemClass, DWORD style, DWORD extendedStyle)
    : form_(form),
      handle_(CreateWindowExW(
          extendedStyle, systemClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, form.Handle(),
          reinterpret_cast<HMENU>(INT_PTR(NextControlId())), GetModuleHandleW(nullptr), nullptr)) {
  if (handle_ == nullptr) throw Exception("Unable to create the window");
  form_.Add(*this);
  Watch(handle_);
}

void Control::Watch(HWND part) {
  const auto system = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(part, GWLP_WNDPROC));
  watched.insert_or_assign(part, Watched{system, this});
  SetWindowLongPtrW(part, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WatchedPart));
}

void Control::ScreenReaderAsked() const { form_.ScreenReaderAsked(); }

std::optional<AccessibleAnswer> Control::AnswerFor(HWND part) const {
  if (part != handle_ || AccessibleName.empty()) return std::nullopt;
  return AccessibleAnswer{.name = Utf16(AccessibleName)};
}

Control::~Control() {
  form_.Remove(*this);
  DestroyWindow(handle_);
}

void Control::DescribeControl(const TControlDescription& described) {
  if (described.Font) {
    Font = DesignedFont(*described.Font);
    ParentFont = false;
  }
  AccessibleName = described.AccessibleName;
}

std::string Control::WindowText() const {
  std::wstring text(GetWindowTextLengthW(handle_) + 1, L'\0');
  text.resize(GetWindowTextW(handle_, text.data(), int(text.size())));
  return Utf8(text);
}

void Control::ShowWindowText(std::string_view text) {
  SendQuietly(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Utf16(text).c_str()));
  ShownTextChanged();
}

LRESULT Control::LetSystemCompose(WNDPROC system, HWND part, UINT message, WPARAM wParam,
                                  LPARAM lParam) {
  const bool outer = std::exchange(inputMethodChanging_, true);
  const LRESULT result = CallWindowProcW(system, part, message, wParam, lParam);
  inputMethodChanging_ = outer;
  return result;
}

LRESULT Control::SendQuietly(UINT message, WPARAM wParam, LPARAM lParam) {
  programChanging_ = true;
  const LRESULT result = SendMessageW(handle_, message, wParam, lParam);
  programChanging_ = false;
  return result;
}

// The font goes first: a control that sizes itself by its font does so once, before it is moved.
void Control::Place(const Bounds& bounds, const ControlFonts& fonts) {
  UseFonts(fonts);
  Move(bounds);
}

HFONT Control::UseFonts(const ControlFonts& fonts) {
  fonts_ = fonts;
  drawnIn_ = FontFor(ShownText());
  SendMessageW(handle_, WM_SETFONT, WPARAM(drawnIn_), TRUE);
  return drawnIn_;
}

std::wstring Control::ShownText() const { return Utf16(WindowText()); }

void Control::ShownTextChanged() {
  if (fonts_.described == nullptr) return;  // not laid out yet
  const HFONT font = FontFor(ShownText());
  if (font == drawnIn_) return;
  drawnIn_ = font;
  SendMessageW(handle_, WM_SETFONT, WPARAM(font), TRUE);
  FontChanged();
}

namespace {

// Whether the font has a glyph of its own for every character of the text.
bool HasGlyphs(HFONT font, const std::wstring& text) {
  if (text.empty()) return true;
  const HDC context = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(context, font);
  std::vector<WORD> glyphs(text.size());
  const DWORD found = GetGlyphIndicesW(context, text.c_str(), int(text.size()), glyphs.data(),
                                       GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(context, old);
  ReleaseDC(nullptr, context);
  return found != GDI_ERROR && std::ranges::find(glyphs, WORD(0xFFFF)) == glyphs.end();
}

}  // namespace

HFONT Control::FontFor(const std::wstring& text) const {
  return HasGlyphs(fonts_.described, text) ? fonts_.described : fonts_.chinese;
}

void Control::Move(const Bounds& bounds) {
  SetWindowPos(handle_, nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace vcl::windows
