// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/application.h"
#include "vcl/classes.h"
#include "vcl/controls.h"
#include "vcl/description.h"

// A top-level window of the system, built from a description, or an empty one. Closing the
// application's main form ends the application.
class TForm : public TComponent {
 public:
  explicit TForm(TComponent* Owner);
  TForm(TComponent* Owner, const TFormDescription& description);
  ~TForm() override;

  HWND Handle() const { return handle_; }
  void Close();
  // The control of the description with that name, or null.
  TComponent* FindComponent(std::string_view name) const;

  // Messages of the form; the user's input to its controls before the dialog manager sees it, and
  // once the system has handled it.
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool TakeInput(const MSG& message);
  void Settled();

 protected:
  // Binds a handler method of the form to an event.
  template <class Form>
  TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
    auto* form = static_cast<Form*>(this);
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
  }

 private:
  template <class Control>
  Control& Create() {
    auto control = std::make_unique<Control>(*this);
    Control& made = *control;
    controls_.push_back(std::move(control));
    return made;
  }
  void MakeControl(const TControlDescription& described);
  // Applies what the description says of the whole window, once the controls exist.
  void Loaded(const TFormDescription& description);

  struct Scale {
    int numerator;
    int denominator;
  };
  Scale ScaleAt(UINT dpi) const;
  SIZE OuterSize(UINT dpi, Scale scale) const;
  void Layout(UINT dpi);
  TControl* ControlOf(HWND window) const;

  HWND handle_ = nullptr;
  TFont font_;
  SIZE clientSize_{};
  int textHeight_ = 0;  // the height of the form font's text it was designed with, or 0
  std::vector<std::unique_ptr<TControl>> controls_;
  std::vector<HFONT> fonts_;  // the fonts of the current layout, the form's first
  HWND lastFocus_ = nullptr;  // where the focus returns when the window is activated again
};
