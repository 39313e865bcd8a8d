// SPDX-License-Identifier: MIT
#include "vcl/forms.h"

#include <algorithm>

#include "vcl/stdctrls.h"

// Builds a form and its controls from a description, and works out their sizes for a given screen
// dpi. The describing constructor makes every control before it links the tab order, since the
// links are found by name among the finished controls, and reports to the peer last. LayoutAt only
// computes and returns a layout; it changes neither the form nor its controls.
TForm::TForm(TComponent* /*Owner*/) : peer_(vcl::MakePeer(*this)) {}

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

vcl::FormLayout TForm::LayoutAt(int dpi) const {
  constexpr int kDesignedDpi = 96;
  const TFontDescription& font = description_.Font;
  const int pixels = vcl::PixelsAt96Dpi(font.Height);
  vcl::Scale scale{dpi, kDesignedDpi};
  if (description_.TextHeight > 0) {
    const int measured = peer_->TextHeight(font, vcl::Scaled(pixels, scale));
    // A face that measures nothing leaves the window at the screen's scale.
    if (measured > 0 && measured != vcl::Scaled(description_.TextHeight, scale))
      scale = {measured, description_.TextHeight};
  }
  vcl::FormLayout layout{vcl::Scaled(description_.ClientWidth, scale),
                         vcl::Scaled(description_.ClientHeight, scale),
                         vcl::Scaled(pixels, scale),
                         {}};
  // The controls were made in the order of the description.
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    const TControlDescription& control = description_.Controls[i];
    const TFontDescription& own = control.Font.value_or(font);
    layout.controls.push_back(
        {&controls_[i]->Peer(),
         {vcl::Scaled(control.Left, scale), vcl::Scaled(control.Top, scale),
          vcl::Scaled(control.Width, scale), vcl::Scaled(control.Height, scale)},
         own,
         vcl::Scaled(vcl::PixelsAt96Dpi(own.Height), scale),
         control.Font.has_value()});
  }
  return layout;
}

void vcl::FormClosed(const TForm& form) {
  // Closing any form but the main one does not end the application here.
  if (Application->MainForm() == &form) Application->Terminate();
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
