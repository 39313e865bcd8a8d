// SPDX-License-Identifier: MIT
#include "vcl/stdctrls.h"

#include "vcl/forms.h"

namespace {

vcl::ComboBoxPeer& PeerOf(TComboBox& box) { return static_cast<vcl::ComboBoxPeer&>(box.Peer()); }

}  // namespace

void TControl::SetText(std::string_view text) {
  if (Text() != text) peer_->ShowText(text);
}

void TComboBoxItems::Clear() { PeerOf(box_).ClearItems(); }

void TComboBoxItems::Add(std::string_view text) {
  if (!PeerOf(box_).AddItem(text)) throw Exception("Unable to insert a line");
}

TComboBox::TComboBox(TForm& form) : TControl(vcl::MakePeer(*this, form.Peer())) {}

TEdit::TEdit(TForm& form) : TControl(vcl::MakePeer(*this, form.Peer())) {}

void TEdit::Announce() { static_cast<vcl::EditPeer&>(Peer()).Announce(); }

TButton::TButton(TForm& form) : TControl(vcl::MakePeer(*this, form.Peer())) {}

TLabel::TLabel(TForm& form) : TControl(vcl::MakePeer(*this, form.Peer())) {}
