// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/description.h"

namespace vcl {

// The contrast between two plain colours (0x00BBGGRR), from 1 (the same) to 21 (black and
// white), as the W3C's accessibility guidelines measure it.
double ContrastRatio(TColor one, TColor other);

// The least contrast at which a text of the window's sizes reads, by the same guidelines.
constexpr double kReadableContrast = 4.5;

// The colour a text described in `described` is drawn in over `background`: the described colour
// where it reads there; otherwise the theme's own text colour for that background, which the theme
// makes readable on it. Described colours were chosen for the light button face of their time and
// stay as they are on it; a dark or high-contrast theme would leave them unreadable. All three are
// plain colours, with the theme's already looked up.
TColor ReadableColor(TColor described, TColor background, TColor themeText);

// The contrast of a text that is shown with less weight and still reads with ease, such as an
// inactive window's caption: the guidelines' enhanced level.
constexpr double kSubduedContrast = 7.0;

// The text colour moved towards the background until it stands out from it at kSubduedContrast
// only; a text that stands out no more stays as it is.
TColor SubduedColor(TColor text, TColor background);

}  // namespace vcl
