// SPDX-License-Identifier: MIT
// The main window on Windows: as described, and driven by real input through typical runs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Unit1.h"
#include "input.h"
#include "postal/texts.h"

namespace {

class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    Application->Initialize();
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.Handle());
    input::Settle();
  }

  // The line height of a control's font, or the form's, and the character set of the face
  // that the system chose for it.
  static std::pair<int, BYTE> Measure(HWND window) {
    const HDC context = GetDC(window);
    SelectObject(context, HGDIOBJ(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32W(context, L"0", 1, &size);
    const auto characterSet = BYTE(GetTextCharset(context));
    ReleaseDC(window, context);
    return {int(size.cy), characterSet};
  }

  // A described size scaled as the window must be: by the line height of the form's described
  // font (the system's sans face, 11 pixels, Big5) against the designed 13 pixels, where the two
  // differ.
  static int Scaled(int size) {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font =
        CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, CHINESEBIG5_CHARSET, 0, 0, 0, 0,
                    metrics.lfMessageFont.lfFaceName);
    const HDC context = GetDC(nullptr);
    const HGDIOBJ old = SelectObject(context, font);
    SIZE line{};
    GetTextExtentPoint32W(context, L"0", 1, &line);
    SelectObject(context, old);
    ReleaseDC(nullptr, context);
    DeleteObject(font);
    return line.cy == 13 ? size : MulDiv(size, int(line.cy), 13);
  }

  static LOGFONTW FontOf(const TControl& control) {
    LOGFONTW font{};
    GetObjectW(HGDIOBJ(SendMessageW(control.Handle(), WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
  }

  TForm1 form{Application};
};

std::string CaptionOf(HWND window) {
  wchar_t text[64] = {};
  GetWindowTextW(window, text, 64);
  return Utf8(text);
}

TEST_F(WindowTest, HasTheDescribedCaptionPlaceSizeAndBorder) {
  EXPECT_EQ(CaptionOf(form.Handle()), "Quelvar v1.0");
  RECT outer;
  GetWindowRect(form.Handle(), &outer);
  EXPECT_EQ(outer.left, 325);
  EXPECT_EQ(outer.top, 143);
  RECT client;
  GetClientRect(form.Handle(), &client);
  ASSERT_EQ(GetDpiForWindow(form.Handle()), 96u) << "the display is not at 96 dpi";
  EXPECT_EQ(client.right, Scaled(221));
  EXPECT_EQ(client.bottom, Scaled(76));
  const auto style = DWORD(GetWindowLongPtrW(form.Handle(), GWL_STYLE));
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the border must be fixed";
}

TEST_F(WindowTest, ControlsHaveTheirDescribedFonts) {
  EXPECT_EQ(FontOf(*form.ComboBox1).lfHeight, -Scaled(13));
  EXPECT_EQ(FontOf(*form.Edit1).lfHeight, -Scaled(13));
  EXPECT_EQ(FontOf(*form.Button1).lfHeight, -Scaled(12));
  EXPECT_EQ(FontOf(*form.Button2).lfHeight, -Scaled(11)) << "the form's font";
  EXPECT_EQ(FontOf(*form.Label1).lfHeight, -Scaled(9));
  EXPECT_TRUE(FontOf(*form.Label1).lfUnderline);
  EXPECT_EQ(Measure(form.Button1->Handle()).second, CHINESEBIG5_CHARSET)
      << "no Ming face: install fonts-arphic-uming";
  EXPECT_EQ(Measure(form.ComboBox1->Handle()).second, CHINESEBIG5_CHARSET)
      << "no face with Chinese: install fonts-arphic-uming";
}

TEST_F(WindowTest, TabVisitsTheControlsInOrderAndTheCodeBoxSelectsAll) {
  SetFocus(form.ComboBox1->Handle());
  const auto holds = [](const TControl& control) {
    const HWND focus = GetFocus();
    return focus == control.Handle() || IsChild(control.Handle(), focus);
  };
  EXPECT_TRUE(holds(*form.ComboBox1));
  const TControl* order[] = {form.ComboBox2, form.Edit1, form.Button1, form.Button2,
                             form.ComboBox1};
  for (const TControl* control : order) {
    input::Press(VK_TAB);
    EXPECT_TRUE(holds(*control)) << CaptionOf(control->Handle());
    if (control == form.Edit1) {
      DWORD start = 1, end = 0;
      SendMessageW(form.Edit1->Handle(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
      EXPECT_EQ(start, 0u);
      EXPECT_EQ(end, DWORD(GetWindowTextLengthW(form.Edit1->Handle())));
    }
  }
}

TEST_F(WindowTest, CountyTownAndConfirmShowTheCode) {
  input::ClickItem(*form.ComboBox1, 0);
  EXPECT_EQ(form.ComboBox1->Text(), "臺北市");
  EXPECT_EQ(form.ComboBox2->Text(), postal::texts::kTownPrompt);
  input::ClickItem(*form.ComboBox2, 0);
  EXPECT_EQ(form.ComboBox2->Text(), "中正區");
  EXPECT_EQ(form.Edit1->Text(), postal::texts::kChoosingData);
  input::Click(*form.Button1);
  EXPECT_EQ(form.Edit1->Text(), "100");
}

std::vector<HWND> announced;

void CALLBACK RecordAnnouncement(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD) {
  announced.push_back(window);
}

TEST_F(WindowTest, ConfirmAnnouncesTheCodeAndKeepsTheFocus) {
  input::ClickItem(*form.ComboBox1, 0);
  input::ClickItem(*form.ComboBox2, 2);
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                      RecordAnnouncement, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  announced.clear();
  input::Click(*form.Button1);
  input::Press(VK_RETURN);
  UnhookWinEvent(hook);
  EXPECT_EQ(form.Edit1->Text(), "104");
  EXPECT_EQ(announced, (std::vector<HWND>{form.Edit1->Handle(), form.Edit1->Handle()}));
  EXPECT_EQ(GetFocus(), form.Button1->Handle());
}

TEST_F(WindowTest, ArrowKeysPickAndEnterOnConfirmShowsTheCode) {
  SetFocus(form.ComboBox1->Handle());
  input::Press(VK_DOWN);
  input::Press(VK_DOWN);
  EXPECT_EQ(form.ComboBox1->Text(), "基隆市");
  input::Press(VK_TAB);
  input::Press(VK_DOWN);
  input::Press(VK_RETURN);
  EXPECT_EQ(form.Edit1->Text(), postal::texts::kChoosingData) << "Enter in a box confirms nothing";
  SetFocus(form.Button1->Handle());
  input::Press(VK_RETURN);
  EXPECT_EQ(form.Edit1->Text(), "200");
  input::Press(VK_ESCAPE);
  EXPECT_TRUE(IsWindowVisible(form.Handle())) << "Escape closes nothing";
}

}  // namespace
