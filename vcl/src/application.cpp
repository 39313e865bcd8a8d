// SPDX-License-Identifier: MIT
#include "vcl/application.h"

#include "vcl/forms.h"

namespace {

// Its constructor makes the peer during static initialization, before main, so MakeApplicationPeer
// must not depend on globals that other source files construct dynamically.
TApplication theApplication;

}  // namespace

TApplication* Application = &theApplication;

TApplication::TApplication() : peer_(vcl::MakeApplicationPeer()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() { peer_->Initialize(); }

void TApplication::Shutdown() {
  // mainForm_ only borrows from forms_, so it is cleared before the forms are destroyed; they go
  // before the peer shuts down.
  mainForm_ = nullptr;
  forms_.clear();
  peer_->Shutdown();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  // The first form adopted becomes the main one. Its address is taken before the move below
  // empties the pointer.
  if (mainForm_ == nullptr) mainForm_ = form.get();
  forms_.push_back(std::move(form));
}

void TApplication::Run() {
  // Without a main form this returns at once.
  if (mainForm_ != nullptr) peer_->Run(mainForm_->Peer());
}

void TApplication::Terminate() { peer_->Terminate(); }

void TApplication::ProcessMessages() { peer_->ProcessMessages(); }

std::string TApplication::Title() const { return peer_->Title(); }

void TApplication::ShowException(const std::exception& failure) {
  if (errorBox_)
    errorBox_(Title(), failure.what());
  else
    peer_->ShowErrorBox(Title(), failure.what(),
                        mainForm_ != nullptr ? &mainForm_->Peer() : nullptr);
}
