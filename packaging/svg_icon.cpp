// SPDX-License-Identifier: MIT
#include "svg_icon.h"

#include <QColor>
#include <QString>

// Scans the design row by row and writes each run of equal pixels as one rectangle of height 1.
// Colours are compared after the palette lookup, so the image may be indexed or not.
QByteArray SvgIcon(const QImage& design) {
  const int width = design.width();
  const int height = design.height();
  QString svg = QString(
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" "
                    "viewBox=\"0 0 %1 %2\" shape-rendering=\"crispEdges\">\n")
                    .arg(width)
                    .arg(height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width;) {
      const QRgb colour = design.pixel(x, y);
      // One past the run's last pixel: a row of 32 equal pixels gives x 0, width 32.
      int end = x + 1;
      while (end < width && design.pixel(end, y) == colour) ++end;
      svg += QString("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"1\" fill=\"%4\"/>\n")
                 .arg(x)
                 .arg(y)
                 .arg(end - x)
                 .arg(QColor(colour).name());
      x = end;
    }
  svg += "</svg>\n";
  return svg.toUtf8();
}
