// SPDX-License-Identifier: MIT
// The program's icon as an SVG: the design's pixels as squares, sharp at any size.
#pragma once

#include <QByteArray>
#include <QImage>

// An SVG of the design, one rectangle for each run of pixels of one colour along a row, its
// edges drawn crisp rather than smoothed.
QByteArray SvgIcon(const QImage& design);
