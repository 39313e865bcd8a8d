// SPDX-License-Identifier: MIT
// Makes the installed icons from the one icon source: a 32 x 32 PNG for the desktop's icon
// theme, and a 32 x 32, 16-colour ICO for the Windows resource.
//   make_icons PNG_PATH ICO_PATH
#include <QColor>
#include <QImage>
#include <QVector>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "icon.xpm"

namespace {

void Put16(std::string& out, std::uint16_t value) {
  out += char(value & 0xFF);
  out += char(value >> 8);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, std::uint16_t(value & 0xFFFF));
  Put16(out, std::uint16_t(value >> 16));
}

// An ICO file with one 32 x 32 image of 4 bits per pixel: the palette, the pixels bottom row
// first, and an all-clear transparency mask, as every pixel is opaque.
std::string SixteenColourIco(const QImage& indexed) {
  const int size = 32;
  const int pixelBytes = size * size / 2;
  const int maskBytes = size * 4;  // 1 bit a pixel, rows padded to 32 bits
  const int imageBytes = 40 + 16 * 4 + pixelBytes + maskBytes;
  std::string ico;
  Put16(ico, 0);  // reserved
  Put16(ico, 1);  // icon
  Put16(ico, 1);  // one image
  ico += char(size);
  ico += char(size);
  ico += char(16);  // colours
  ico += char(0);
  Put16(ico, 1);  // planes
  Put16(ico, 4);  // bits per pixel
  Put32(ico, std::uint32_t(imageBytes));
  Put32(ico, 6 + 16);  // offset of the image
  Put32(ico, 40);      // BITMAPINFOHEADER
  Put32(ico, size);
  Put32(ico, size * 2);  // the pixels and the mask
  Put16(ico, 1);
  Put16(ico, 4);
  Put32(ico, 0);  // no compression
  Put32(ico, std::uint32_t(pixelBytes + maskBytes));
  Put32(ico, 0);
  Put32(ico, 0);
  Put32(ico, 16);
  Put32(ico, 0);
  const QVector<QRgb> table = indexed.colorTable();
  for (int i = 0; i < 16; ++i) {
    const QRgb rgb = i < table.size() ? table[i] : 0;
    ico += char(qBlue(rgb));
    ico += char(qGreen(rgb));
    ico += char(qRed(rgb));
    ico += char(0);
  }
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; x += 2)
      ico += char((indexed.pixelIndex(x, y) << 4) | indexed.pixelIndex(x + 1, y));
  ico += std::string(std::size_t(maskBytes), '\0');
  return ico;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PNG_PATH ICO_PATH\n", argv[0]);
    return 2;
  }
  const QImage icon(quelvar_icon_xpm);
  if (icon.size() != QSize(32, 32) || !icon.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  const QImage indexed = icon.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  if (indexed.colorCount() > 16) {
    std::fprintf(stderr, "the icon has more than 16 colours\n");
    return 1;
  }
  std::ofstream(argv[2], std::ios::binary) << SixteenColourIco(indexed);
  return 0;
}
