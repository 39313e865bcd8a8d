// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "vcl/application.h"
#include "vcl/classes.h"
#include "vcl/controls.h"
#include "vcl/description.h"
#include "vcl/layout.h"
#include "vcl/peers.h"

// A top-level window built from a description, or an empty one. Closing the application's main
// form ends the application.
class TForm : private vcl::FormEvents, public TComponent {
 public:
  explicit TForm(TComponent* Owner);
  // The description is constant data that outlives the form, which lays itself out from it
  // whenever its screen changes.
  TForm(TComponent* Owner, const TFormDescription& description);
  ~TForm() override;

  void Close() { peer_->Close(); }
  // The control of the description with that name, or null.
  TComponent* FindComponent(std::string_view name) const;

  vcl::FormPeer& Peer() const { return *peer_; }

 protected:
  // Binds a handler method of the form to an event.
  template <class Form>
  TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
    auto* form = static_cast<Form*>(this);
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
  }

 private:
  // What the peer asks and reports. The description's sizes are for 96 pixels per inch;
  // elsewhere they grow with the screen's, unless a "0" of the form's font measures other than
  // its described TextHeight at that scale: then they grow or shrink with the measured text.
  // Closing the application's main form ends the application.
  vcl::FormLayout LayoutAt(int dpi) const override;
  void Closed() override;

  void MakeControl(const TControlDescription& described);

  TFormDescription description_;
  std::unique_ptr<vcl::FormPeer> peer_;
  // Destroyed before the peer: the controls' windows are the form's children.
  std::vector<std::unique_ptr<TControl>> controls_;
};
