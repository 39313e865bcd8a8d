// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/classes.h"
#include "vcl/controls.h"

enum TFormBorderStyle { bsSizeable, bsSingle };

// A top-level window of the system, built from a description. Closing the application's main
// form ends the application.
class TForm : public TComponent {
 public:
  explicit TForm(TComponent* Owner);
  ~TForm() override;

  HWND Handle() const { return handle_; }
  void Close();

  // Makes a control of the form; the form owns it. The tab order is the order of making.
  template <class Control>
  Control* Create() {
    auto control = std::make_unique<Control>(*this);
    Control* made = control.get();
    controls_.push_back(std::move(control));
    return made;
  }

  // What the description says of the whole window; applied by Loaded.
  std::string Caption;
  TFont Font;
  int ClientWidth = 0;
  int ClientHeight = 0;
  int Left = CW_USEDEFAULT;
  int Top = CW_USEDEFAULT;
  int TextHeight = 0;  // the height of the form font's text it was designed with, or 0
  TFormBorderStyle BorderStyle = bsSizeable;

  // Puts `later` right after `earlier` in the tab order.
  static void SetTabOrder(TControl* earlier, TControl* later);

  // Messages of the form; the user's input to its controls before the dialog manager sees it, and
  // once the system has handled it.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool TakeInput(const MSG& message);
  void Settled();

 protected:
  // Applies what the description says of the whole window; called once the controls exist.
  void Loaded();

  // Binds a handler method of the form to an event.
  template <class Form>
  TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
    auto* form = static_cast<Form*>(this);
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
  }

 private:
  struct Scale {
    int numerator;
    int denominator;
  };
  Scale ScaleAt(UINT dpi) const;
  SIZE OuterSize(UINT dpi, Scale scale) const;
  void Layout(UINT dpi);
  TControl* ControlOf(HWND window) const;

  HWND handle_ = nullptr;
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<HFONT> fonts_;  // the fonts of the current layout, the form's first
  HWND lastFocus_ = nullptr;  // where the focus returns when the window is activated again
};
