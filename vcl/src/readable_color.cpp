// SPDX-License-Identifier: MIT
#include "vcl/readable_color.h"

#include <algorithm>
#include <cmath>

namespace vcl {

namespace {

// A channel of 0 to 255 in sRGB, as linear light.
double Linear(TColor channel) {
  // The mask keeps the low byte only, so callers may pass a colour shifted right without clearing
  // its higher channels.
  const double value = double(channel & 0xFF) / 255.0;
  return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor color) {
  // Red is in the lowest byte, then green, then blue.
  return 0.2126 * Linear(color) + 0.7152 * Linear(color >> 8) + 0.0722 * Linear(color >> 16);
}

}  // namespace

double ContrastRatio(TColor one, TColor other) {
  const double first = RelativeLuminance(one);
  const double second = RelativeLuminance(other);
  // Lighter over darker makes the argument order irrelevant; black and white give 1.05 / 0.05 =
  // 21.
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TColor ReadableColor(TColor described, TColor background, TColor themeText) {
  // The theme's colour is returned without measuring its own contrast.
  return ContrastRatio(described, background) >= kReadableContrast ? described : themeText;
}

TColor SubduedColor(TColor text, TColor background) {
  // Each channel a share of the way from the text's to the background's, in 1/256 steps.
  const auto mixed = [text, background](int share) {
    TColor color = 0;
    for (const int shift : {0, 8, 16}) {
      const int from = int((text >> shift) & 0xFF);
      const int to = int((background >> shift) & 0xFF);
      color |= TColor(from + (to - from) * share / 256) << shift;
    }
    return color;
  };
  int share = 0;
  while (share < 256 && ContrastRatio(mixed(share + 1), background) >= kSubduedContrast) ++share;
  return mixed(share);
}

}  // namespace vcl
