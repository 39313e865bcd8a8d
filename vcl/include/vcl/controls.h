// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vcl/classes.h"
#include "vcl/peers.h"

// A control of a form, shown by its peer, the platform's own control. The form owns it.
class TControl : public TComponent {
 public:
  // The control's name in the form's description.
  std::string Name;

  virtual std::string Text() const { return peer_->Text(); }
  // Writing the text the control already shows does nothing: its cursor and selection stay.
  virtual void SetText(std::string_view text);

  vcl::ControlPeer& Peer() const { return *peer_; }

 protected:
  explicit TControl(std::unique_ptr<vcl::ControlPeer> peer) : peer_(std::move(peer)) {}

 private:
  std::unique_ptr<vcl::ControlPeer> peer_;
};
