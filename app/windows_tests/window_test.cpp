// SPDX-License-Identifier: MIT
// The main window on Windows: as described, and driven by real input through typical runs.
#include <windows.h>
// After windows.h, which it needs.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "annotations.h"
#include "driver.h"
#include "input.h"
#include "vcl/windows/handles.h"
#include "window.h"

using vcl::windows::HandleOf;

namespace {

// The character set of the face that the system chose for a control's font.
BYTE CharacterSetOf(HWND window) {
  const HDC context = GetDC(window);
  const HGDIOBJ old = SelectObject(context, HGDIOBJ(SendMessageW(window, WM_GETFONT, 0, 0)));
  const auto characterSet = BYTE(GetTextCharset(context));
  SelectObject(context, old);
  ReleaseDC(window, context);
  return characterSet;
}

// The line height of the form's described font ("MS Sans Serif", 11 pixels at 96 dpi) at
// `dpi`, and the face the system found for it.
std::pair<int, std::wstring> FormFontAt(int dpi) {
  const HFONT font = CreateFontW(-MulDiv(11, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, 0, 0, 0, 0, L"MS Sans Serif");
  const int line = vcl::windows::TextHeightOf(nullptr, font);
  const HDC context = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(context, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(context, LF_FACESIZE, face);
  SelectObject(context, old);
  ReleaseDC(nullptr, context);
  DeleteObject(font);
  return {line, face};
}

// A described place, size or font height as the window must have it at `dpi`: multiplied by
// the height that the form's font, at that screen's scale, measures over the designed 13 pixels.
int Scaled(int size, int dpi = 96) { return MulDiv(size, FormFontAt(dpi).first, 13); }

LOGFONTW FontOf(const TControl& control) {
  LOGFONTW font{};
  GetObjectW(HGDIOBJ(SendMessageW(HandleOf(control), WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

TEST_F(WindowTest, HasItsDesignedFace) {
  ASSERT_EQ(GetDpiForWindow(HandleOf(form)), 96u) << "the display is not at 96 dpi";
  // With the face it was designed in, the window is exactly as described.
  EXPECT_EQ(FormFontAt(96).second, L"MS Sans Serif")
      << "no MS Sans Serif: install fonts-wine, whose fonts scripts/with-wine.sh puts in the "
         "prefix";
}

TEST_F(WindowTest, MovedToAScreenOfAnotherScaleItFollowsIt) {
  // The client area at the new scale, inside the frame the system draws at that scale.
  RECT expected{0, 0, Scaled(221, 144), Scaled(76, 144)};
  AdjustWindowRectExForDpi(&expected, DWORD(GetWindowLongPtrW(HandleOf(form), GWL_STYLE)), FALSE,
                           DWORD(GetWindowLongPtrW(HandleOf(form), GWL_EXSTYLE)), 144);
  // What the system asks, then sends, when the window moves to a screen at 144 dpi.
  SIZE asked{};
  EXPECT_TRUE(SendMessageW(HandleOf(form), WM_GETDPISCALEDSIZE, 144, LPARAM(&asked)));
  EXPECT_EQ(asked.cx, expected.right - expected.left);
  EXPECT_EQ(asked.cy, expected.bottom - expected.top);
  RECT suggested{400, 200, 800, 400};
  SendMessageW(HandleOf(form), WM_DPICHANGED, MAKEWPARAM(144, 144), LPARAM(&suggested));
  RECT outer;
  GetWindowRect(HandleOf(form), &outer);
  EXPECT_EQ(outer.left, 400);
  EXPECT_EQ(outer.top, 200);
  EXPECT_EQ(outer.right - outer.left, expected.right - expected.left);
  EXPECT_EQ(outer.bottom - outer.top, expected.bottom - expected.top);
  EXPECT_EQ(FontOf(*form.Button1).lfHeight, -Scaled(12, 144));
  RECT button;
  GetWindowRect(HandleOf(*form.Button2), &button);
  MapWindowPoints(nullptr, HandleOf(form), reinterpret_cast<POINT*>(&button), 2);
  EXPECT_EQ(button.left, Scaled(168, 144));
  EXPECT_EQ(button.right - button.left, Scaled(44, 144));
}

TEST_F(WindowTest, ActivatedWhileMinimisedItLeavesTheFocusAlone) {
  SetFocus(HandleOf(form));
  SendMessageW(HandleOf(form), WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, TRUE), 0);
  EXPECT_EQ(GetFocus(), HandleOf(form));
  SendMessageW(HandleOf(form), WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, FALSE), 0);
  EXPECT_TRUE(IsChild(HandleOf(form), GetFocus())) << "restored, the focus goes into the window";
}

TEST_F(WindowTest, ChineseTextsGetAFaceWithChinese) {
  EXPECT_EQ(CharacterSetOf(HandleOf(*form.Button1)), CHINESEBIG5_CHARSET)
      << "no Ming face: install fonts-arphic-uming";
}

// What a control draws its text in now: the face the system found for its font, that face's
// pitch and family, and whether it has a glyph of its own for every character of the text.
struct DrawnIn {
  std::wstring face;
  BYTE family;
  bool glyphs;
};

DrawnIn DrawnInOf(const TControl& control) {
  const HWND window = HandleOf(control);
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), int(text.size())));
  const HDC context = GetDC(window);
  const HGDIOBJ old = SelectObject(context, HGDIOBJ(SendMessageW(window, WM_GETFONT, 0, 0)));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(context, LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  std::vector<WORD> glyphs(text.size());
  GetGlyphIndicesW(context, text.c_str(), int(text.size()), glyphs.data(),
                   GGI_MARK_NONEXISTING_GLYPHS);
  SelectObject(context, old);
  ReleaseDC(window, context);
  return {face, BYTE(metrics.tmPitchAndFamily & 0xF0),
          std::ranges::find(glyphs, WORD(0xFFFF)) == glyphs.end()};
}

// Has the window laid out for a screen of the given pixels per inch, as the system tells it when
// the window moves to one.
void MoveToAScreenAt(const TForm& form, int dpi) {
  RECT suggested{0, 0, 400, 200};
  SendMessageW(HandleOf(form), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), LPARAM(&suggested));
}

constexpr int kScreenDpis[] = {96, 120, 144, 192};

// Each text is drawn in glyphs, not in the boxes of a face without them: "MS Sans Serif" has no
// Chinese, and the system's Traditional Chinese face draws what it lacks. The code, in digits, is
// drawn in the described face itself.
TEST_F(WindowTest, EachTextIsDrawnInAFaceThatHasItsGlyphs) {
  const auto expectGlyphs = [this] {
    for (const TControl* control : std::initializer_list<const TControl*>{
             form.ComboBox1, form.ComboBox2, form.Edit1, form.Button1, form.Button2, form.Label1}) {
      SCOPED_TRACE(control->Name);
      EXPECT_TRUE(DrawnInOf(*control).glyphs) << "no face with Chinese: install fonts-arphic-uming";
    }
  };
  for (const int dpi : kScreenDpis) {
    SCOPED_TRACE(dpi);
    MoveToAScreenAt(form, dpi);
    expectGlyphs();
  }
  MoveToAScreenAt(form, 96);
  driver::ClickItem(*form.ComboBox1, RowOf(*form.ComboBox1, "臺北市"));
  driver::ClickItem(*form.ComboBox2, RowOf(*form.ComboBox2, "中山區"));
  driver::Click(*form.Button1);
  ASSERT_EQ(form.Edit1->Text(), "104");
  expectGlyphs();
  EXPECT_EQ(DrawnInOf(*form.Edit1).face, L"MS Sans Serif");
}

TEST_F(WindowTest, FirstCodeTextIsWholeOnAScreenOfAnyScale) {
  for (const int dpi : kScreenDpis) {
    SCOPED_TRACE(dpi);
    MoveToAScreenAt(form, dpi);
    ExpectFirstCodeTextWhole(form);
  }
}

// Where the system has no "MS Serif" (Wine), the label takes the nearest face of its family, a
// serif face, and its caption ends inside the window as designed, on a screen of any scale.
TEST_F(WindowTest, LabelIsDrawnInASerifFaceAndEndsInsideTheWindow) {
  for (const int dpi : kScreenDpis) {
    SCOPED_TRACE(dpi);
    MoveToAScreenAt(form, dpi);
    const DrawnIn label = DrawnInOf(*form.Label1);
    if (label.face != L"MS Serif") {
      EXPECT_EQ(label.family, FF_ROMAN) << "drawn in " << label.face;
    }
    RECT shown{};
    GetWindowRect(HandleOf(*form.Label1), &shown);
    MapWindowPoints(nullptr, HandleOf(form), reinterpret_cast<POINT*>(&shown), 2);
    RECT client{};
    GetClientRect(HandleOf(form), &client);
    EXPECT_LE(shown.right, client.right);
  }
}

// A run as on another Windows is one: the system's code page is the one the run asked for.
TEST_F(WindowTest, RunsInTheCodePageAsked) {
  const char* asked = std::getenv("QUELVAR_CODE_PAGE");
  if (asked == nullptr) GTEST_SKIP() << "the run asked for no code page (QUELVAR_CODE_PAGE)";
  EXPECT_EQ(GetACP(), UINT(std::stoul(asked)));
}

// The system's own texts in the window (the edit fields' menu, message boxes) come in the window's
// language where the system has it.
TEST_F(WindowTest, SystemTextsAreAskedForInTheWindowsLanguage) {
  const LANGID chinese = MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL);
  if (GetThreadUILanguage() != chinese && input::UnderWine())
    GTEST_SKIP() << "Wine keeps no language of a thread's own (SetThreadUILanguage is a stub): "
                    "that the system's texts come in Chinese only Windows can show";
  EXPECT_EQ(GetThreadUILanguage(), chinese);
}

TEST_F(WindowTest, TabIntoTheCodeBoxSelectsItsText) {
  SetFocus(HandleOf(*form.ComboBox2));
  input::Press(VK_TAB);
  ASSERT_EQ(GetFocus(), HandleOf(*form.Edit1));
  DWORD start = 1, end = 0;
  SendMessageW(HandleOf(*form.Edit1), EM_GETSEL, WPARAM(&start), LPARAM(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, DWORD(GetWindowTextLengthW(HandleOf(*form.Edit1))));
}

// High contrast as Windows' own high-contrast themes set the system's colours: light texts on
// black faces and fields. The colours before are restored however the test ends.
class HighContrast {
 public:
  HighContrast() {
    for (int i = 0; i < kCount; ++i) before_[i] = GetSysColor(kElements[i]);
    set_ = SetSysColors(kCount, kElements, kColors) != FALSE;
  }
  ~HighContrast() {
    if (set_) SetSysColors(kCount, kElements, before_);
  }
  HighContrast(const HighContrast&) = delete;
  HighContrast& operator=(const HighContrast&) = delete;
  bool Set() const { return set_; }

 private:
  static constexpr int kElements[] = {COLOR_BTNFACE,    COLOR_BTNTEXT,   COLOR_WINDOW,
                                      COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT};
  static constexpr COLORREF kColors[] = {RGB(0, 0, 0),       RGB(255, 255, 255), RGB(0, 0, 0),
                                         RGB(255, 255, 255), RGB(26, 235, 255),  RGB(0, 0, 0)};
  static constexpr int kCount = int(std::size(kElements));
  COLORREF before_[kCount] = {};
  bool set_ = false;
};

TEST_F(WindowTest, EveryTextReadsInHighContrast) {
  const HighContrast highContrast;
  ASSERT_TRUE(highContrast.Set());
  // Windows repaints every window once the system's colours change; Wine leaves it to the next
  // paint.
  RedrawWindow(HandleOf(form), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  ExpectEveryTextReadable(form);
}

// The window a screen reader asks first: the form, a control, or a part of a combo box.
struct Asked {
  const char* name;
  HWND (*window)(const TForm1& form);
};

void PrintTo(const Asked& asked, std::ostream* out) { *out << asked.name; }

class AskedWindowTest : public WindowTest, public testing::WithParamInterface<Asked> {};

// UI Automation's LiveSetting property, and its value Polite (Microsoft's uiautomationclient.h).
constexpr GUID kLiveSetting = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;
// The code box's child that screen readers hear the answer from.
constexpr LONG kAnswer = 1;

// The code box's live setting costs loading the system's accessibility: it is annotated once a
// screen reader asks any of the window's windows about itself, and not before. Read where the
// tests keep the annotations.
TEST_P(AskedWindowTest, TheAnswerIsALiveRegionOnceAScreenReaderAsks) {
  const HWND codeBox = HandleOf(*form.Edit1);
  if (!annotations::StandingIn())
    GTEST_SKIP() << "the system keeps the annotations, where a test cannot see when they come";
  EXPECT_FALSE(annotations::NumberKeptFor(codeBox, kAnswer, kLiveSetting))
      << "annotated before a screen reader asked";
  SendMessageW(GetParam().window(form), WM_GETOBJECT, 0, LPARAM(OBJID_CLIENT));
  EXPECT_EQ(annotations::NumberKeptFor(codeBox, kAnswer, kLiveSetting), kPolite);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, AskedWindowTest,
    testing::Values(
        Asked{"TheForm", [](const TForm1& form) { return HandleOf(form); }},
        Asked{"TheCodeBox", [](const TForm1& form) { return HandleOf(*form.Edit1); }},
        Asked{"TheCountyBoxsEditField",
              [](const TForm1& form) { return input::PartsOf(*form.ComboBox1).hwndItem; }},
        Asked{"TheTownBoxsList",
              [](const TForm1& form) { return input::PartsOf(*form.ComboBox2).hwndList; }}),
    [](const testing::TestParamInfo<Asked>& asked) { return std::string(asked.param.name); });

}  // namespace
