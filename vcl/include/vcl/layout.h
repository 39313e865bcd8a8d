// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "vcl/description.h"

namespace vcl {

class ControlPeer;

// A fraction by which the described sizes are multiplied.
struct Scale {
  int numerator = 1;
  int denominator = 1;
};

// A described size at the scale, rounded to the nearest pixel as the class library rounds it.
constexpr int Scaled(int size, Scale scale) {
  return (size * scale.numerator + scale.denominator / 2) / scale.denominator;
}

// A place and size in the form's client area, in the screen's pixels.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Bounds&) const = default;
};

// Where a control goes, and the character height in pixels of the font it writes in: its own, or
// the form's, which `ownFont` tells.
struct ControlPlace {
  ControlPeer* peer = nullptr;
  Bounds bounds;
  TFontDescription font;
  int fontPixels = 0;
  bool ownFont = false;
};

// A form laid out for a screen: its client area's size, its font's character height in pixels,
// and its controls in the order of its description.
struct FormLayout {
  int clientWidth = 0;
  int clientHeight = 0;
  int fontPixels = 0;
  std::vector<ControlPlace> controls;
};

}  // namespace vcl
