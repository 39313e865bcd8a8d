// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/description.h"

// The main window, as a reviewer reads it against the window's control table. The controls stand
// in the order they are made, which is also their stacking order.
inline constexpr TControlDescription kForm1Controls[] = {
    {.Class = TControlClass::TLabel,
     .Name = "Label1",
     .Left = 128,
     .Top = 63,
     .Width = 85,
     .Height = 11,
     .Font = TFontDescription{.Name = "MS Serif",
                              .Height = -9,
                              .Charset = TFontCharset::Ansi,
                              .Color = clNavy,
                              .Underline = true},
     .Text = "This is only for R.O.C. "},
    {.Class = TControlClass::TComboBox,
     .Name = "ComboBox1",
     .Left = 5,
     .Top = 5,
     .Width = 100,
     .Height = 24,
     .Font =
         TFontDescription{.Name = "MS Sans Serif", .Height = -13, .Charset = TFontCharset::Default},
     .Text = "請選擇縣市",
     .TabOrder = 0,
     .AccessibleName = "縣市"},
    {.Class = TControlClass::TComboBox,
     .Name = "ComboBox2",
     .Left = 117,
     .Top = 5,
     .Width = 100,
     .Height = 24,
     .Font =
         TFontDescription{.Name = "MS Sans Serif", .Height = -13, .Charset = TFontCharset::Default},
     .Text = "請選擇城鎮",
     .TabOrder = 1,
     .AccessibleName = "鄉鎮市區"},
    {.Class = TControlClass::TEdit,
     .Name = "Edit1",
     .Left = 5,
     .Top = 36,
     .Width = 100,
     .Height = 24,
     .Font =
         TFontDescription{.Name = "MS Sans Serif", .Height = -13, .Charset = TFontCharset::Default},
     .Text = "      郵遞區號",
     .TabOrder = 2,
     .ReadOnly = true,
     .AccessibleName = "郵遞區號"},
    {.Class = TControlClass::TButton,
     .Name = "Button1",
     .Left = 117,
     .Top = 36,
     .Width = 44,
     .Height = 24,
     .Font = TFontDescription{.Name = "新細明體",
                              .Height = -12,
                              .Charset = TFontCharset::ChineseBig5,
                              .Color = clBlack},
     .Text = "確定",
     .TabOrder = 3},
    {.Class = TControlClass::TButton,
     .Name = "Button2",
     .Left = 168,
     .Top = 36,
     .Width = 44,
     .Height = 24,
     .Text = "結束",
     .TabOrder = 4},
};

// TForm1's constructor hands this to TForm, and only then do its members look up their controls by
// the names in kForm1Controls, so a control renamed there must be renamed in those lookups too.
// The client area has to hold the controls' own positions: ComboBox2 ends at 117 + 100 = 217 of
// the 221 across, and Label1 at 63 + 11 = 74 of the 76 down, so a control that is moved or widened
// may need a larger ClientWidth or ClientHeight.
inline constexpr TFormDescription kForm1Description = {
    .Name = "Form1",
    // Fixed, as the first version of the window had it; it is not the package's version.
    .Caption = "Quelvar v1.0",
    .Left = 325,
    .Top = 143,
    .ClientWidth = 221,
    .ClientHeight = 76,
    .BorderStyle = bsSingle,
    .Font = {.Name = "MS Sans Serif", .Height = -11, .Charset = TFontCharset::Default},
    .TextHeight = 13,
    .Language = "zh_TW",
    .Controls = kForm1Controls,
};

// Runs the check while compiling, in each source file that includes this header. The comma drops
// whatever CheckDescription returns and leaves true as the condition, so the assertion itself
// cannot be false: the build stops only when the call is no constant expression, for instance
// because it reaches a throw. A result that merely reported a problem would go unnoticed here.
static_assert((vcl::CheckDescription(kForm1Description), true));
