// SPDX-License-Identifier: MIT
#include "vcl/forms.h"

#include <algorithm>

#include "vcl/stdctrls.h"

TForm::TForm(TComponent* /*Owner*/) : peer_(vcl::MakePeer(*this)) {}

TForm::TForm(TComponent* Owner, const TFormDescription& description) : TForm(Owner) {
  vcl::CheckDescription(description);
  peer_->Describe(description);
  for (const TControlDescription& control : description.Controls) MakeControl(control);
  TControl* earlier = nullptr;
  vcl::ForEachInTabOrder(description, [this, &earlier](const TControlDescription& control) {
    auto* later = static_cast<TControl*>(FindComponent(control.Name));
    if (earlier != nullptr) peer_->SetTabOrder(earlier->Peer(), later->Peer());
    earlier = later;
  });
  peer_->Loaded(description);
}

TForm::~TForm() = default;

void vcl::FormClosed(const TForm& form) {
  if (Application->MainForm() == &form) Application->Terminate();
}

TComponent* TForm::FindComponent(std::string_view name) const {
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
  controls_.push_back(std::move(control));
}
