// SPDX-License-Identifier: MIT
// The window's icon, pixel by pixel: a white card in a black frame, two rows of three red boxes
// and a tall red rectangle.
#include <gtest/gtest.h>

#include <QImage>

#include "Unit1.h"
#include "vcl/qt/widgets.h"

namespace {

bool OnOutline(int x, int y, int left, int top, int right, int bottom) {
  const bool inside = x >= left && x <= right && y >= top && y <= bottom;
  return inside && (x == left || x == right || y == top || y == bottom);
}

// Three 4 x 4 boxes in a row, each sharing a side with the next.
bool OnBoxRow(int x, int y, int left, int top) {
  for (int box = 0; box < 3; ++box)
    if (OnOutline(x, y, left + 3 * box, top, left + 3 * box + 3, top + 3)) return true;
  return false;
}

QColor Expected(int x, int y) {
  if (x == 0 || y == 0 || x == 31 || y == 31) return Qt::black;
  if (OnBoxRow(x, y, 21, 2) || OnBoxRow(x, y, 1, 27) || OnOutline(x, y, 11, 9, 19, 25))
    return QColor(255, 0, 0);
  return Qt::white;
}

TEST(IconTest, WindowIconIsDrawnAsDescribed) {
  const TForm1 form(Application);
  const QImage icon = vcl::qt::WidgetOf(form).windowIcon().pixmap(32, 32).toImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  int redPixels = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QColor pixel = icon.pixelColor(x, y);
      EXPECT_EQ(pixel, Expected(x, y)) << "pixel " << x << ", " << y;
      if (pixel == QColor(255, 0, 0)) ++redPixels;
    }
  // Each row of boxes: 10 x 4 outline with 2 x 2 holes; the rectangle: a 9 x 17 outline.
  EXPECT_EQ(redPixels, 2 * (40 - 3 * 4) + (9 * 17 - 7 * 15));
}

}  // namespace
