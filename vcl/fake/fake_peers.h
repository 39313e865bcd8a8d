// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/peers.h"
#include "vcl/stdctrls.h"

// A backend whose peers show nothing and remember what the layer told them, for the tests of the
// layer's own rules: no toolkit, no window, no input.
namespace fake {

class ComboBox : public vcl::ComboBoxPeer {
 public:
  explicit ComboBox(vcl::ComboBoxEvents& reported) : events(reported) {}

  void Describe(const TControlDescription& /*described*/) override {}
  std::string Text() const override { return text; }
  void ShowText(std::string_view shown) override;
  void ShowPicked(std::string_view shown) override;
  void ClearItems() override;
  bool AddItem(std::string_view item) override;
  void ShowSelection(int index) override { selection = index; }
  void ShowRows(int shown) override { rows = shown; }
  void ShowList(bool shown) override { dropped = shown; }
  void ShowCaret(vcl::Caret shown) override { caret = shown; }
  vcl::EditSelection Selection() const override { return selected; }
  void Select(vcl::EditSelection shown) override { selected = shown; }

  // What the user does, as a toolkit would report it.
  vcl::ComboBoxEvents& events;
  std::string text;
  vcl::Caret caret = vcl::Caret::AtStart;
  vcl::EditSelection selected{};
  std::vector<std::string> items;
  int selection = -1;
  int rows = 0;
  bool dropped = false;
  // Every text shown, one after the other, as screen readers would hear of them.
  std::vector<std::string> textsShown;
  // Every text shown as the user's pick, which screen readers would hear as the box's value.
  std::vector<std::string> picksShown;
  // The items past which the list refuses more.
  int capacity = 1000;
};

// The fake peer of a combo box that the layer made.
ComboBox& PeerOf(const TComboBox& box);

// A form whose "0" measures, at any pixel height of any font, what `measure` says.
class Form : public vcl::FormPeer {
 public:
  explicit Form(vcl::FormEvents& reported) : events(reported) {}

  void Describe(const TFormDescription& /*description*/) override {}
  void SetTabOrder(vcl::ControlPeer& /*earlier*/, vcl::ControlPeer& /*later*/) override {}
  void Loaded(const TFormDescription& /*description*/) override {}
  int TextHeight(const TFontDescription& /*font*/, int pixels) const override {
    return measure(pixels);
  }
  void Close() override { events.Closed(); }

  vcl::FormEvents& events;
  std::function<int(int pixels)> measure = [](int pixels) { return pixels + 2; };
};

Form& PeerOf(const TForm& form);

// A button's fake peer, which reports what the user does to it.
class Button : public vcl::ControlPeer {
 public:
  explicit Button(vcl::ButtonEvents& reported) : events(reported) {}

  void Describe(const TControlDescription& /*described*/) override {}
  std::string Text() const override { return text; }
  void ShowText(std::string_view shown) override { text = shown; }

  vcl::ButtonEvents& events;
  std::string text;
};

Button& PeerOf(const TButton& button);

}  // namespace fake
