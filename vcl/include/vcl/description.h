// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vcl/classes.h"

// A window described as data, in the class library's terms: what every backend builds a form from.
// Places and sizes are in pixels at 96 pixels per inch.

// A colour as the class library has it: 0x00BBGGRR, or, with the top bit set, one of the system's
// colours, which follow the user's theme.
using TColor = std::uint32_t;
constexpr TColor kSystemColor = 0x80000000;
constexpr TColor clBlack = 0x000000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWindowText = kSystemColor | 8;

enum TFormBorderStyle { bsSizeable, bsSingle };

// The character set a font is asked in, numbered as the system numbers them. It decides which
// face draws a text that the named face has no glyphs for.
enum class TFontCharset : std::uint8_t { Ansi = 0, Default = 1, ChineseBig5 = 136 };

// A negative height is the character height in pixels; a positive one is in points. Both are at
// 96 pixels per inch, as the window was designed.
struct TFontDescription {
  std::string_view Name{};
  int Height = 0;
  TFontCharset Charset = TFontCharset::Default;  // as the class library's fonts have it
  TColor Color = clWindowText;
  bool Underline = false;
};

enum class TControlClass { TLabel, TComboBox, TEdit, TButton };

struct TControlDescription {
  TControlClass Class = TControlClass::TLabel;
  std::string_view Name{};
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::optional<TFontDescription> Font{};  // none: the form's
  std::string_view Text{};                 // a label's or a button's caption, a box's text
  std::optional<int> TabOrder{};           // none for a label, which takes no focus
  bool ReadOnly = false;                   // a text box's only
  // What screen readers call the control. A label and a button are known by their caption, but a
  // box shows only what it holds, so each box is named.
  std::string_view AccessibleName{};
};

struct TFormDescription {
  std::string_view Name{};
  std::string_view Caption{};
  int Left = 0;  // the outer top-left corner, in the screen's pixels
  int Top = 0;
  int ClientWidth = 0;
  int ClientHeight = 0;
  TFormBorderStyle BorderStyle = bsSizeable;
  TFontDescription Font{};
  // The height of a "0" in the form's font that the window was designed with; where the font
  // measures otherwise, the window and its controls grow or shrink with it. 0: no such scaling.
  int TextHeight = 0;
  // The language of the toolkit's own texts in the window (the edit fields' menu, message boxes),
  // as "zh_TW"; empty for the user's.
  std::string_view Language{};
  std::span<const TControlDescription> Controls{};
};

namespace vcl {

// A described font height as the character height in pixels at 96 dpi.
constexpr int PixelsAt96Dpi(int height) { return height < 0 ? -height : (height * 96 + 36) / 72; }

// Stops a description that no backend could build as it says: a compile error where it is
// evaluated at compile time, an Exception otherwise.
constexpr void CheckDescription(const TFormDescription& form) {
  const auto& controls = form.Controls;
  const auto count = static_cast<int>(controls.size());
  int focusable = 0;
  for (int i = 0; i < count; ++i) {
    const TControlDescription& control = controls[i];
    if (control.Name.empty()) throw Exception("A control has no name");
    for (int j = 0; j < i; ++j)
      if (controls[j].Name == control.Name) throw Exception("Two controls have the same name");
    const bool label = control.Class == TControlClass::TLabel;
    if (label == control.TabOrder.has_value())
      throw Exception("A label takes no tab order, every other control one");
    if (control.ReadOnly && control.Class != TControlClass::TEdit)
      throw Exception("Only a text box is read-only");
    const bool box =
        control.Class == TControlClass::TComboBox || control.Class == TControlClass::TEdit;
    if (box && control.AccessibleName.empty()) throw Exception("A box has no accessible name");
    if (!label) ++focusable;
  }
  // The tab orders are 0, 1, 2, ... without a gap or a repeat.
  for (int order = 0; order < focusable; ++order) {
    int holders = 0;
    for (const TControlDescription& control : controls)
      if (control.TabOrder == order) ++holders;
    if (holders != 1) throw Exception("The tab orders have a gap or a repeat");
  }
}

// The controls that take the focus, in their tab order.
template <class Visit>
void ForEachInTabOrder(const TFormDescription& form, Visit visit) {
  for (int order = 0; order < static_cast<int>(form.Controls.size()); ++order)
    for (const TControlDescription& control : form.Controls)
      if (control.TabOrder == order) visit(control);
}

// The control of the form that its description names, of the class that the program expects.
template <class Control, class Form>
Control* FindControl(const Form& form, std::string_view name) {
  auto* found = dynamic_cast<Control*>(form.FindComponent(name));
  if (found == nullptr) throw Exception("The window has no control " + std::string(name));
  return found;
}

}  // namespace vcl
