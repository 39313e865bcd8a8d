// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

class TComboBox;

// The list of a combo box, as the program changes it: emptied (the text stays), appended to.
class TComboBoxItems {
 public:
  explicit TComboBoxItems(TComboBox& box) : box_(box) {}

  void Clear();
  // Fails with "Unable to insert a line" when the list refuses the item.
  void Add(std::string_view text);

 private:
  TComboBox& box_;
};
