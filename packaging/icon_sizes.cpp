// SPDX-License-Identifier: MIT
#include "icon_sizes.h"

#include <vector>

namespace {

// For each row (or column) of an icon, the design's row (or column) it shows.
using LineMap = std::vector<int>;

// Half size. The frame and the tall rectangle keep their one-pixel lines. A row of three boxes,
// 10 x 4 with 2 x 2 cells in the design, needs 7 pixels to keep its cells and has 5: it becomes a
// solid 5 x 2 bar, as only its top and bottom edges, all red, are shown.
const LineMap kRows16 = {0, 1, 2, 5, 7, 9, 11, 14, 17, 20, 23, 25, 26, 27, 30, 31};
const LineMap kColumns16 = {0, 1, 3, 5, 7, 9, 11, 13, 17, 19, 21, 23, 25, 27, 29, 31};

// Three quarters of the size. Every line the design draws stays, one pixel wide; only repeats go:
// one of each cell's two lines, and some of the white. Each box keeps its three cells, 1 x 1.
const LineMap kRows24 = {0,  1,  2,  3,  5,  6,  8,  9,  10, 12, 13, 15,
                         16, 18, 19, 21, 22, 24, 25, 26, 27, 28, 30, 31};
const LineMap kColumns24 = {0,  1,  2,  4,  5,  7,  8,  10, 11, 12, 13, 15,
                            16, 18, 19, 20, 21, 22, 24, 25, 27, 28, 30, 31};

LineMap EachLine() {
  LineMap lines;
  for (int line = 0; line < 32; ++line) lines.push_back(line);
  return lines;
}

LineMap Repeated(const LineMap& lines, int times) {
  LineMap repeated;
  for (const int line : lines) repeated.insert(repeated.end(), std::size_t(times), line);
  return repeated;
}

QImage Resampled(const QImage& design, const LineMap& rows, const LineMap& columns) {
  QImage icon(int(columns.size()), int(rows.size()), QImage::Format_Indexed8);
  icon.setColorTable(design.colorTable());
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      icon.setPixel(x, y, uint(design.pixelIndex(columns[std::size_t(x)], rows[std::size_t(y)])));
  return icon;
}

}  // namespace

QImage IconAtSize(const QImage& design, int size) {
  switch (size) {
    case 16:
      return Resampled(design, kRows16, kColumns16);
    case 24:
      return Resampled(design, kRows24, kColumns24);
    // One and a half times the design would draw its pixels alternately 1 and 2 wide; twice the
    // three-quarter size draws every line 2 pixels wide.
    case 48:
      return Resampled(design, Repeated(kRows24, 2), Repeated(kColumns24, 2));
    // 32 and its multiples: each of the design's pixels becomes a square of size / 32 pixels.
    default:
      return Resampled(design, Repeated(EachLine(), size / 32), Repeated(EachLine(), size / 32));
  }
}
