// SPDX-License-Identifier: MIT
// The program's icon at each size desktops use, drawn from the one 32 x 32 design.
#pragma once

#include <QImage>

// The sizes, in pixels, of the icon theme's PNGs.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The icon at one of kIconSizes, in the design's palette. Every pixel is one of the design's:
// multiples of 32 repeat each pixel as a square, the others repeat or leave out whole rows and
// columns, so that no line is blurred or drawn in uneven widths.
QImage IconAtSize(const QImage& design, int size);
