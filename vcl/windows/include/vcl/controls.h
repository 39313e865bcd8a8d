// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "vcl/classes.h"
#include "vcl/description.h"

class TForm;

COLORREF ColorToRGB(TColor color);

// A font as a description gives it. A negative height is the character height in pixels at
// 96 dpi; a positive one is in points.
struct TFont {
  TFont() = default;
  explicit TFont(const TFontDescription& described)
      : Name(described.Name),
        Height(described.Height),
        Color(described.Color),
        Underline(described.Underline) {}

  std::string Name;
  int Height = 0;
  TColor Color = clWindowText;
  bool Underline = false;
};

// One of the system's controls, a child window of its form. The form owns it.
class TControl : public TComponent {
 public:
  ~TControl() override;

  HWND Handle() const { return handle_; }

  // The control's name in the form's description.
  std::string Name;

  // The place and size from the description, in pixels at 96 dpi.
  void SetBounds(int left, int top, int width, int height);
  const RECT& DesignedBounds() const { return bounds_; }

  std::string Text() const;
  // Writing the text the control already shows does nothing.
  void SetText(std::string_view text);

  // The control's own font; without one it uses the form's.
  TFont Font;
  bool ParentFont = true;
  // What screen readers say of the control beyond what the system tells of it; empty for none.
  std::string AccessibleName;
  std::string AccessibleDescription;

  // Puts the control at its place and size scaled by numerator/denominator, in the given font.
  virtual void Place(int numerator, int denominator, HFONT font);
  // The system's colour the control is filled with.
  virtual int Background() const { return COLOR_BTNFACE; }
  // A notification the control sent its form (WM_COMMAND).
  virtual void Notify(WORD /*code*/) {}
  // Once the system has handled a key or a mouse action of the user, anywhere.
  virtual void Settled() {}
  // A key or the wheel in the control, before the dialog manager sees it; true when the control
  // took it.
  virtual bool TakeInput(const MSG& /*message*/) { return false; }

 protected:
  TControl(TForm& form, const wchar_t* systemClass, DWORD style, DWORD extendedStyle = 0);

  // Sends the control a message by which the program changes it; the notifications that the
  // message causes are not the user's.
  LRESULT SendQuietly(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  bool ProgramChanging() const { return programChanging_; }

 private:
  bool programChanging_ = false;
  HWND handle_;
  RECT bounds_{};
};

// The conversions between the layer's UTF-8 and the system's UTF-16.
std::wstring Utf16(std::string_view text);
std::string Utf8(std::wstring_view text);
