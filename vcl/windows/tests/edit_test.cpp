// SPDX-License-Identifier: MIT
// The system's text box in the form's colours.
#include <gtest/gtest.h>

#include "test_form.h"
#include "vcl/stdctrls.h"
#include "vcl/windows/handles.h"

using vcl::windows::HandleOf;

namespace {

// Read-only or not, a text box is filled with the window colour and writes in the window text
// colour, which a high-contrast theme sets.
TEST(EditTest, PaintsInTheWindowColours) {
  static constexpr TControlDescription kEdit[] = {{.Class = TControlClass::TEdit,
                                                   .Name = "Edit",
                                                   .Left = 5,
                                                   .Top = 5,
                                                   .Width = 100,
                                                   .Height = 24,
                                                   .TabOrder = 0,
                                                   .AccessibleName = "Edit"}};
  const std::unique_ptr<TForm> form =
      MakeTestForm({.ClientWidth = 110, .ClientHeight = 34, .Controls = kEdit});
  auto* edit = vcl::FindControl<TEdit>(*form, "Edit");
  ShowWithFocus(*form, *edit);
  for (const bool readOnly : {true, false}) {
    SendMessageW(HandleOf(*edit), EM_SETREADONLY, readOnly, 0);
    const HDC context = GetDC(HandleOf(*edit));
    const LRESULT brush =
        SendMessageW(HandleOf(*form), readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT,
                     reinterpret_cast<WPARAM>(context), reinterpret_cast<LPARAM>(HandleOf(*edit)));
    EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(COLOR_WINDOW)) << readOnly;
    EXPECT_EQ(GetBkColor(context), GetSysColor(COLOR_WINDOW)) << readOnly;
    EXPECT_EQ(GetTextColor(context), GetSysColor(COLOR_WINDOWTEXT)) << readOnly;
    ReleaseDC(HandleOf(*edit), context);
  }
}

}  // namespace
