// SPDX-License-Identifier: MIT
#include "fake_peers.h"

#include <memory>

#include "vcl/forms.h"

namespace fake {

// Every call is logged, even when the text is unchanged: showing "a" twice leaves two entries in
// textsShown. No event is raised.
void ComboBox::ShowText(std::string_view shown) {
  text = shown;
  textsShown.emplace_back(shown);
}

// Going through ShowText puts a pick in both logs, so textsShown keeps the full order and
// picksShown holds the picks alone.
void ComboBox::ShowPicked(std::string_view shown) {
  ShowText(shown);
  picksShown.emplace_back(shown);
}

// An emptied list has nothing selected.
void ComboBox::ClearItems() {
  items.clear();
  selection = -1;
}

bool ComboBox::AddItem(std::string_view item) {
  // The check comes before the append, so a refused item leaves the list as it was: with capacity
  // 2, the third call returns false.
  if (static_cast<int>(items.size()) >= capacity) return false;
  items.emplace_back(item);
  return true;
}

// The cast is to a reference, so a peer of another type throws std::bad_cast instead of giving
// null.
ComboBox& PeerOf(const TComboBox& box) { return dynamic_cast<ComboBox&>(box.Peer()); }

Form& PeerOf(const TForm& form) { return dynamic_cast<Form&>(form.Peer()); }

Button& PeerOf(const TButton& button) { return dynamic_cast<Button&>(button.Peer()); }

namespace {

class Control : public vcl::ControlPeer {
 public:
  void Describe(const TControlDescription& /*described*/) override {}
  std::string Text() const override { return text_; }
  void ShowText(std::string_view text) override { text_ = text; }

 private:
  std::string text_;
};

class Edit : public vcl::EditPeer {
 public:
  void Describe(const TControlDescription& /*described*/) override {}
  std::string Text() const override { return text_; }
  void ShowText(std::string_view text) override { text_ = text; }
  void Announce() override {}

 private:
  std::string text_;
};

// Run returns at once without handling events; tests raise them through the `events` member of the
// fake peers.
class Application : public vcl::ApplicationPeer {
 public:
  void Initialize() override {}
  void Shutdown() override {}
  void Run(vcl::FormPeer& /*mainForm*/) override {}
  void Terminate() override {}
  void ProcessMessages() override {}
  std::string Title() const override { return "fake"; }
  void ShowErrorBox(const std::string& /*caption*/, const std::string& /*message*/,
                    vcl::FormPeer* /*owner*/) override {}
};

}  // namespace

}  // namespace fake

namespace vcl {

// These factories define the vcl functions themselves, so a program can link only one backend that
// defines them.
std::unique_ptr<ApplicationPeer> MakeApplicationPeer() {
  return std::make_unique<fake::Application>();
}

std::unique_ptr<FormPeer> MakeFormPeer(FormEvents& events) {
  return std::make_unique<fake::Form>(events);
}

// The peer keeps a reference to `events`, which must outlive it.
std::unique_ptr<ComboBoxPeer> MakeComboBoxPeer(ComboBoxEvents& events, FormPeer& /*form*/) {
  return std::make_unique<fake::ComboBox>(events);
}

std::unique_ptr<EditPeer> MakeEditPeer(FormPeer& /*form*/) {
  return std::make_unique<fake::Edit>();
}

std::unique_ptr<ControlPeer> MakeButtonPeer(ButtonEvents& events, FormPeer& /*form*/) {
  return std::make_unique<fake::Button>(events);
}

std::unique_ptr<ControlPeer> MakeLabelPeer(FormPeer& /*form*/) {
  return std::make_unique<fake::Control>();
}

}  // namespace vcl
