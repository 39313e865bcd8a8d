// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/description.h"

// The window of the form layer's tests: in the tab order, a combo box, a button, a read-only text
// box and a second button.
namespace driver {

inline constexpr TControlDescription kWindowControls[] = {
    {.Class = TControlClass::TComboBox,
     .Name = "Box",
     .Left = 5,
     .Top = 5,
     .Width = 120,
     .Height = 24,
     .TabOrder = 0,
     .AccessibleName = "Box"},
    {.Class = TControlClass::TButton,
     .Name = "Button",
     .Left = 150,
     .Top = 5,
     .Width = 60,
     .Height = 24,
     .TabOrder = 1},
    {.Class = TControlClass::TEdit,
     .Name = "Edit",
     .Left = 5,
     .Top = 40,
     .Width = 120,
     .Height = 24,
     .TabOrder = 2,
     .ReadOnly = true,
     .AccessibleName = "Edit"},
    {.Class = TControlClass::TButton,
     .Name = "Second",
     .Left = 150,
     .Top = 40,
     .Width = 60,
     .Height = 24,
     .TabOrder = 3},
};

inline constexpr TFormDescription kWindowDescription = {
    .Name = "Window",
    .Left = 100,
    .Top = 100,
    .ClientWidth = 300,
    .ClientHeight = 100,
    .Font = {.Name = "MS Sans Serif", .Height = -13},
    .Controls = kWindowControls,
};

}  // namespace driver
