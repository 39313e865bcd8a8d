// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "accessible_object.h"

#include "vcl/forms.h"
#include "vcl/peers.h"
#include "vcl/stdctrls.h"

// The peers over the Windows API: the system's own top-level window and controls.
namespace vcl::windows {

class Form;

// Posted to a control's window when a composition ends, so that it arrives after the characters
// that the input method posted with the committed text.
constexpr UINT kCompositionTextIn = WM_APP + 1;

// A font as a description gives it, kept beyond the description.
struct DesignedFont {
  DesignedFont() = default;
  explicit DesignedFont(const TFontDescription& described)
      : Name(described.Name),
        Height(described.Height),
        Charset(described.Charset),
        Color(described.Color),
        Underline(described.Underline) {}

  std::string Name;
  int Height = 0;
  TFontCharset Charset = TFontCharset::Default;
  TColor Color = clWindowText;
  bool Underline = false;
};

// A control's font, and the same in the system's Traditional Chinese face for a text that the
// font has no glyph for (Chinese in "MS Sans Serif", a face without Chinese, on a system that does
// not associate a Chinese face with it).
struct ControlFonts {
  HFONT described = nullptr;
  HFONT chinese = nullptr;
};

// One of the system's controls, a child window of its form, which lays it out and passes it the
// user's input and the system's notifications.
class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  HWND Handle() const { return handle_; }

  // The control's own font; without one it uses the form's.
  DesignedFont Font;
  bool ParentFont = true;
  // What screen readers call the control, where its caption does not say; empty for none.
  std::string AccessibleName;
  // Tells screen readers, through the system's annotations, what the control is beyond what the
  // system knows of it. Done once a screen reader first asks the window about itself.
  virtual void Annotate() const {}
  // What screen readers are told of one of the control's own windows beyond the system's own
  // object for it; none where that says all.
  virtual std::optional<AccessibleAnswer> AnswerFor(HWND part) const;

  // Puts the control where the form's layout says, in the given fonts.
  virtual void Place(const Bounds& bounds, const ControlFonts& fonts);
  // The system's colour the control is filled with.
  virtual int Background() const { return COLOR_BTNFACE; }
  // A notification the control sent its form (WM_COMMAND).
  virtual void Notify(WORD /*code*/) {}
  // Once the system has handled a key or a mouse action of the user, anywhere.
  virtual void Settled() {}
  // A key or the wheel in the control, before the dialog manager sees it; true when the control
  // took it.
  virtual bool TakeInput(const MSG& /*message*/) { return false; }
  // An input method's composition in one of the control's windows: its start and each change
  // (WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION) before the system handles them, its end
  // (WM_IME_ENDCOMPOSITION) after, and once the text it committed is in (kCompositionTextIn).
  virtual void Composition(UINT /*message*/, LPARAM /*details*/) {}
  // Has the system handle an input method's message in one of the control's windows: Wine's edit
  // field shows the composition in its text, and the notifications of that are not the user's.
  LRESULT LetSystemCompose(WNDPROC system, HWND part, UINT message, WPARAM wParam, LPARAM lParam);
  // A screen reader asked one of the control's windows about itself; the form is told.
  void ScreenReaderAsked() const;

 protected:
  Control(Form& form, const wchar_t* systemClass, DWORD style, DWORD extendedStyle = 0);
  // Has the form hear when a screen reader asks one of the control's own windows about itself,
  // and the control hear of the compositions in it.
  void Watch(HWND part);
  // Takes on the fonts and draws in the one that has glyphs for what the control shows; returns it.
  HFONT UseFonts(const ControlFonts& fonts);
  // What the control shows, whose glyphs its font must have.
  virtual std::wstring ShownText() const;
  // Draws in the other font where what the control shows now needs it.
  void ShownTextChanged();
  // The control now draws in its other font.
  virtual void FontChanged() {}
  bool DrawsInChineseFace() const { return drawnIn_ == fonts_.chinese; }
  void Move(const Bounds& bounds);

  // What every control takes on from its description: its font, and names for screen readers.
  void DescribeControl(const TControlDescription& described);
  std::string WindowText() const;
  // Shows the text as the program's change.
  void ShowWindowText(std::string_view text);
  // Sends the control a message by which the program changes it; the notifications that the
  // message causes are not the user's.
  LRESULT SendQuietly(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  bool ProgramChanging() const { return programChanging_; }
  bool InputMethodChanging() const { return inputMethodChanging_; }

 private:
  HFONT FontFor(const std::wstring& text) const;

  Form& form_;
  HWND handle_;
  ControlFonts fonts_;
  HFONT drawnIn_ = nullptr;
  bool programChanging_ = false;
  bool inputMethodChanging_ = false;
};

class Form : public FormPeer {
 public:
  explicit Form(FormEvents& events);
  ~Form() override;

  HWND Handle() const { return handle_; }

  void Describe(const TFormDescription& description) override;
  void SetTabOrder(ControlPeer& earlier, ControlPeer& later) override;
  void Loaded(const TFormDescription& description) override;
  int TextHeight(const TFontDescription& font, int pixels) const override;
  void Close() override;

  // The controls made on the form tell it of their making and their end.
  void Add(Control& control);
  void Remove(const Control& control);

  // Messages of the form; the user's input to its controls before the dialog manager sees it, and
  // once the system has handled it.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool TakeInput(const MSG& message);
  void Settled();
  // A screen reader asked one of the form's windows about itself (WM_GETOBJECT): the controls'
  // annotations, which cost loading the system's accessibility, are made now, once.
  void ScreenReaderAsked();

 private:
  SIZE OuterSize(UINT dpi, const FormLayout& layout) const;
  void Layout(UINT dpi);
  Control* ControlOf(HWND window) const;
  COLORREF TextColorOf(const Control& control) const;

  FormEvents& events_;
  HWND handle_ = nullptr;
  DesignedFont font_;
  std::vector<Control*> controls_;
  std::vector<HFONT> fonts_;  // the fonts of the current layout, the form's first
  HWND lastFocus_ = nullptr;  // where the focus returns when the window is activated again
  bool annotated_ = false;
};

// The system's drop-down combo box. The keys that move, drop or close its list never reach it: the
// layer decides them and has the box show the outcome.
class ComboBox : public ComboBoxPeer, public Control {
 public:
  ComboBox(ComboBoxEvents& events, Form& form);

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return WindowText(); }
  void ShowText(std::string_view text) override;
  void ShowPicked(std::string_view text) override;
  void ClearItems() override;
  bool AddItem(std::string_view text) override;
  void ShowSelection(int index) override;
  void ShowRows(int rows) override;
  void ShowList(bool dropped) override;
  void ShowCaret(Caret caret) override;
  EditSelection Selection() const override;
  void Select(EditSelection selection) override;

  bool DroppedDown() const;

  int Background() const override { return COLOR_WINDOW; }
  void Place(const Bounds& bounds, const ControlFonts& fonts) override;
  std::wstring ShownText() const override;
  void FontChanged() override;
  void Notify(WORD code) override;
  void Settled() override;
  bool TakeInput(const MSG& message) override;
  void Composition(UINT message, LPARAM details) override;
  std::optional<AccessibleAnswer> AnswerFor(HWND part) const override;

 private:
  // Sizes the box to its place, as the system makes its height from its font.
  void Fit();
  int DroppedHeight() const;
  void SizeList();

  ComboBoxEvents& events_;
  HWND field_;              // the edit field
  HWND list_;               // the list, dropped or not
  int rows_ = 1;            // the rows the dropped list shows
  bool closed_ = false;     // the list has closed since the box last settled
  bool committed_ = false;  // the composition shown has committed its text
  Bounds placed_;           // with the closed box's height
};

// The system's single-line edit box.
class Edit : public EditPeer, public Control {
 public:
  explicit Edit(Form& form);

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return WindowText(); }
  void ShowText(std::string_view text) override;
  void Announce() override;
  void Annotate() const override;
  bool TakeInput(const MSG& message) override;
  std::optional<AccessibleAnswer> AnswerFor(HWND part) const override;

  // Read-only or not, an edit box is filled as the text boxes of the system are.
  int Background() const override { return COLOR_WINDOW; }
};

// The system's push button.
class Button : public ControlPeer, public Control {
 public:
  Button(ButtonEvents& events, Form& form);

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return WindowText(); }
  void ShowText(std::string_view text) override;

  void Notify(WORD code) override;
  bool TakeInput(const MSG& message) override;
  std::optional<AccessibleAnswer> AnswerFor(HWND part) const override;

 private:
  ButtonEvents& events_;
};

// A label's size follows its caption, in whatever face the system found for its font.
class Label : public ControlPeer, public Control {
 public:
  explicit Label(Form& form);

  void Describe(const TControlDescription& described) override;
  std::string Text() const override { return WindowText(); }
  void ShowText(std::string_view text) override;

  void Place(const Bounds& bounds, const ControlFonts& fonts) override;
};

// Gives a message to the form it is for, as the message loop does: the user's input goes to the
// form's controls and the dialog manager before its window.
void Dispatch(MSG& message);

}  // namespace vcl::windows
