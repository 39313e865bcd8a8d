// SPDX-License-Identifier: MIT
#include "vcl/forms.h"

#include <algorithm>

#include "vcl/stdctrls.h"

TForm::TForm(TComponent* /*Owner*/) : peer_(vcl::MakeFormPeer(*this)) {}

// The delegated constructor makes peer_ before this body uses it. Once it has finished, a throw
// from this body runs the form's destructor.
TForm::TForm(TComponent* Owner, const TFormDescription& description) : TForm(Owner) {
  vcl::CheckDescription(description);
  description_ = description;
  peer_->Describe(description);
  for (const TControlDescription& control : description.Controls) MakeControl(control);
  TControl* earlier = nullptr;
  vcl::ForEachInTabOrder(description, [this, &earlier](const TControlDescription& control) {
    auto* later = static_cast<TControl*>(FindComponent(control.Name));
    // Controls are linked in pairs: for A, B, C the calls are (A, B) and then (B, C). A single
    // control needs no link.
    if (earlier != nullptr) peer_->SetTabOrder(earlier->Peer(), later->Peer());
    earlier = later;
  });
  peer_->Loaded(description);
}

TForm::~TForm() = default;

// The form's font follows the screen's pixels per inch. Where a "0" in it then measures other
// than the designed text height, the window, each control's place and size and each control's own
// font follow that text instead, by the measured height over the designed one; a control in the
// form's font keeps the form's.
vcl::FormLayout TForm::LayoutAt(int dpi) const {
  constexpr int kDesignedDpi = 96;
  const TFontDescription& font = description_.Font;
  const vcl::Scale screen{dpi, kDesignedDpi};
  const int formPixels = vcl::Scaled(vcl::PixelsAt96Dpi(font.Height), screen);
  vcl::Scale scale = screen;
  if (description_.TextHeight > 0) {
    const int measured = peer_->TextHeight(font, formPixels);
    // A face that measures nothing leaves the window at the screen's scale.
    if (measured > 0) scale = {measured, description_.TextHeight};
  }
  vcl::FormLayout layout{vcl::Scaled(description_.ClientWidth, scale),
                         vcl::Scaled(description_.ClientHeight, scale),
                         formPixels,
                         {}};
  // The controls were made in the order of the description.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const TControlDescription& control = description_.Controls[i];
    layout.controls.push_back(
        {&controls_[i]->Peer(),
         {vcl::Scaled(control.Left, scale), vcl::Scaled(control.Top, scale),
          vcl::Scaled(control.Width, scale), vcl::Scaled(control.Height, scale)},
         control.Font.value_or(font),
         control.Font ? vcl::Scaled(vcl::PixelsAt96Dpi(control.Font->Height), scale) : formPixels,
         control.Font.has_value()});
  }
  return layout;
}

void TForm::Closed() {
  if (Application->MainForm() == this) Application->Terminate();
}

TComponent* TForm::FindComponent(std::string_view name) const {
  // With duplicate names, the control made first is found.
  const auto found = std::ranges::find(controls_, name, [](const auto& c) { return c->Name; });
  return found == controls_.end() ? nullptr : found->get();
}

void TForm::MakeControl(const TControlDescription& described) {
  std::unique_ptr<TControl> control;
  switch (described.Class) {
    case TControlClass::TLabel:
      control = std::make_unique<TLabel>(*this);
      break;
    case TControlClass::TComboBox:
      control = std::make_unique<TComboBox>(*this);
      break;
    case TControlClass::TEdit:
      control = std::make_unique<TEdit>(*this);
      break;
    case TControlClass::TButton:
      control = std::make_unique<TButton>(*this);
      break;
  }
  control->Name = described.Name;
  control->Peer().Describe(described);
  control->SetText(described.Text);
  // The control joins the form only when fully set up; if an earlier step throws, the local
  // unique_ptr frees it.
  controls_.push_back(std::move(control));
}
