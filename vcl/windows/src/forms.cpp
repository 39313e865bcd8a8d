// SPDX-License-Identifier: MIT
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "vcl/readable_color.h"
#include "vcl/windows/handles.h"
#include "window_peers.h"

namespace vcl::windows {

namespace {

// Every form that exists, the application's or not.
std::vector<Form*> liveForms;

constexpr wchar_t kFormClass[] = L"TForm";

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, LONG_PTR(creation->lpCreateParams));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr || form->Handle() == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return form->HandleMessage(message, wParam, lParam);
}

void RegisterFormClass() {
  static const bool registered = [] {
    const HINSTANCE program = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormProcedure;
    windowClass.hInstance = program;
    // The program's icon is its resource MAINICON, as the class library has it.
    windowClass.hIcon = LoadIconW(program, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The button face as the system's colours have it when the form is painted, so that a change
    // of them (to high contrast) shows at once.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kFormClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  if (!registered) throw Exception("Unable to create the window");
}

struct Face {
  std::wstring name;
  BYTE pitchAndFamily;
};

// The faces the description names, by names that every system knows ("新細明體" is PMingLiU's
// name on a Traditional Chinese system only), with their pitch and family, by which the system
// takes the nearest face where the named one is missing (Wine has no "MS Serif").
Face FaceFor(std::string_view name) {
  if (name == "新細明體") return {L"PMingLiU", VARIABLE_PITCH | FF_ROMAN};
  if (name == "MS Serif") return {Utf16(name), VARIABLE_PITCH | FF_ROMAN};
  if (name == "MS Sans Serif") return {Utf16(name), VARIABLE_PITCH | FF_SWISS};
  return {Utf16(name), DEFAULT_PITCH | FF_DONTCARE};
}

static_assert(BYTE(TFontCharset::Ansi) == ANSI_CHARSET &&
              BYTE(TFontCharset::Default) == DEFAULT_CHARSET &&
              BYTE(TFontCharset::ChineseBig5) == CHINESEBIG5_CHARSET);

// The described font at a character height in pixels.
HFONT MakeFont(const TFontDescription& font, int pixels) {
  const Face face = FaceFor(font.Name);
  return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, font.Underline, FALSE, BYTE(font.Charset),
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, face.pitchAndFamily,
                     face.name.c_str());
}

// The Traditional Chinese face of every Windows 10 and 11, at the size of a described font, for
// the texts that font has no glyphs for. PMingLiU, the Ming face, comes only with Traditional
// Chinese or the optional supplemental fonts; and its blanks are half an em, too wide for the
// code box's first text.
HFONT MakeChineseFont(const TFontDescription& font, int pixels) {
  return CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, font.Underline, FALSE, CHINESEBIG5_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     VARIABLE_PITCH | FF_SWISS, L"Microsoft JhengHei");
}

// The form a window belongs to, or null for windows of no form (such as a dropped list).
Form* FormOf(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  wchar_t name[std::size(kFormClass)] = {};
  if (root == nullptr || GetClassNameW(root, name, int(std::size(name))) == 0 ||
      std::wstring_view(name) != kFormClass)
    return nullptr;
  return reinterpret_cast<Form*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

DWORD StyleFor(TFormBorderStyle border) {
  if (border == bsSingle) return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  return WS_OVERLAPPEDWINDOW;
}

// The language of the system's own texts in the program's windows (the edit fields' menu, message
// boxes), where the system has them in that language.
void UseLanguage(std::string_view language) {
  std::wstring name = Utf16(language);
  std::ranges::replace(name, L'_', L'-');
  const LCID locale = LocaleNameToLCID(name.c_str(), 0);
  if (locale != 0) SetThreadUILanguage(LANGIDFROMLCID(locale));
}

}  // namespace

Form::Form(FormEvents& events) : events_(events) {
  RegisterFormClass();
  handle_ = CreateWindowExW(0, kFormClass, L"", StyleFor(bsSizeable), CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (handle_ == nullptr) throw Exception("Unable to create the window");
  liveForms.push_back(this);
}

Form::~Form() {
  std::erase(liveForms, this);
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
  for (const HFONT font : fonts_) DeleteObject(font);
}

void Form::Describe(const TFormDescription& description) { font_ = DesignedFont(description.Font); }

// The tab order is the order of the windows: each goes right after the one before it.
void Form::SetTabOrder(ControlPeer& earlier, ControlPeer& later) {
  SetWindowPos(dynamic_cast<Control&>(later).Handle(), dynamic_cast<Control&>(earlier).Handle(), 0,
               0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Form::Close() { SendMessageW(handle_, WM_CLOSE, 0, 0); }

void Form::Add(Control& control) { controls_.push_back(&control); }

void Form::Remove(const Control& control) { std::erase(controls_, &control); }

void Form::Loaded(const TFormDescription& description) {
  SetWindowLongPtrW(handle_, GWL_STYLE, LONG_PTR(StyleFor(description.BorderStyle)));
  SetWindowTextW(handle_, Utf16(description.Caption).c_str());
  // The place is the outer corner, in the screen's pixels; the screen it is on gives the scale.
  // The new style's frame takes effect with it.
  SetWindowPos(handle_, nullptr, description.Left, description.Top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Layout(GetDpiForWindow(handle_));
  if (!description.Language.empty()) UseLanguage(description.Language);
}

void Form::ScreenReaderAsked() {
  if (annotated_) return;
  annotated_ = true;
  for (const Control* control : controls_) control->Annotate();
}

int Form::TextHeight(const TFontDescription& font, int pixels) const {
  const HFONT measuring = MakeFont(font, pixels);
  const int height = TextHeightOf(handle_, measuring);
  DeleteObject(measuring);
  return height;
}

// The window's size for a client area of that size, with its frame as the system draws it at the
// given pixels per inch.
SIZE Form::OuterSize(UINT dpi, const FormLayout& layout) const {
  RECT outer{0, 0, layout.clientWidth, layout.clientHeight};
  AdjustWindowRectExForDpi(&outer, DWORD(GetWindowLongPtrW(handle_, GWL_STYLE)), FALSE,
                           DWORD(GetWindowLongPtrW(handle_, GWL_EXSTYLE)), dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

// Places and sizes everything as the form lays itself out for the given pixels per inch.
void Form::Layout(UINT dpi) {
  const FormLayout layout = events_.LayoutAt(int(dpi));
  // Controls written in the same font share it: each new font costs the system a search. The
  // form's comes first.
  struct Made {
    TFontDescription font;
    int pixels;
    ControlFonts fonts;
  };
  std::vector<Made> made;
  const auto fontsFor = [&made](const TFontDescription& font, int pixels) {
    const auto found = std::ranges::find_if(made, [&](const Made& each) {
      return each.font.Name == font.Name && each.font.Charset == font.Charset &&
             each.font.Underline == font.Underline && each.pixels == pixels;
    });
    if (found != made.end()) return found->fonts;
    const ControlFonts fonts{MakeFont(font, pixels), MakeChineseFont(font, pixels)};
    made.push_back({font, pixels, fonts});
    return fonts;
  };
  const TFontDescription formFont{
      .Name = font_.Name, .Charset = font_.Charset, .Underline = font_.Underline};
  fontsFor(formFont, layout.fontPixels);
  for (const ControlPlace& place : layout.controls)
    dynamic_cast<Control&>(*place.peer).Place(place.bounds, fontsFor(place.font, place.fontPixels));
  std::vector<HFONT> fonts;
  for (const Made& each : made)
    fonts.insert(fonts.end(), {each.fonts.described, each.fonts.chinese});
  for (const HFONT old : std::exchange(fonts_, std::move(fonts))) DeleteObject(old);

  const SIZE outer = OuterSize(dpi, layout);
  SetWindowPos(handle_, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

Control* Form::ControlOf(HWND window) const {
  const auto found = std::ranges::find_if(controls_, [window](const auto& control) {
    return control->Handle() == window || IsChild(control->Handle(), window);
  });
  return found == controls_.end() ? nullptr : *found;
}

bool Form::TakeInput(const MSG& message) {
  Control* control = ControlOf(message.hwnd);
  return control != nullptr && control->TakeInput(message);
}

void Form::Settled() {
  for (const auto& control : controls_) control->Settled();
}

// The control's described text colour where it reads on the theme's background, else the theme's
// own text colour for that background.
COLORREF Form::TextColorOf(const Control& control) const {
  const int background = control.Background();
  const int themeText = background == COLOR_WINDOW ? COLOR_WINDOWTEXT : COLOR_BTNTEXT;
  return ReadableColor(ColorToRGB(control.ParentFont ? font_.Color : control.Font.Color),
                       GetSysColor(background), GetSysColor(themeText));
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // The dialog manager's commands (Enter's IDOK, Escape's IDCANCEL) come from no control.
      if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam)))
        control->Notify(HIWORD(wParam));
      return 0;
    case WM_GETOBJECT:
      ScreenReaderAsked();
      break;
    case WM_GETFONT:
      return fonts_.empty() ? 0 : reinterpret_cast<LRESULT>(fonts_.front());
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      if (Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        const auto context = reinterpret_cast<HDC>(wParam);
        SetTextColor(context, TextColorOf(*control));
        SetBkColor(context, GetSysColor(control->Background()));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(control->Background()));
      }
      break;
    case WM_ACTIVATE:
      // The focus leaves with the window and comes back to the same control; at first it goes to
      // the first control in the tab order.
      // While minimised the window keeps no focus; it comes back with the window.
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (IsChild(handle_, GetFocus())) lastFocus_ = GetFocus();
      } else if (HIWORD(wParam) == 0) {
        SetFocus(lastFocus_ != nullptr ? lastFocus_ : GetNextDlgTabItem(handle_, nullptr, FALSE));
      }
      return 0;
    case WM_GETDPISCALEDSIZE:
      // The system would scale the window's size with the pixels per inch; the text-height rule
      // scales it with the text.
      *reinterpret_cast<SIZE*>(lParam) = OuterSize(UINT(wParam), events_.LayoutAt(int(wParam)));
      return TRUE;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(handle_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      Layout(HIWORD(wParam));
      return 0;
    }
    case WM_CLOSE:
      ShowWindow(handle_, SW_HIDE);
      events_.Closed();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wParam, lParam);
}

void Dispatch(MSG& message) {
  Form* form = FormOf(message.hwnd);
  if (form == nullptr ||
      (!form->TakeInput(message) && !IsDialogMessageW(form->Handle(), &message))) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // What the system does unannounced follows a key or a button, not a move of the pointer.
  const bool input = (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) ||
                     (message.message > WM_MOUSEMOVE && message.message <= WM_MOUSELAST);
  if (input) {
    for (Form* each : liveForms) each->Settled();
  }
}

}  // namespace vcl::windows

std::unique_ptr<vcl::FormPeer> vcl::MakeFormPeer(FormEvents& events) {
  return std::make_unique<windows::Form>(events);
}
