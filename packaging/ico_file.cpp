// SPDX-License-Identifier: MIT
#include "ico_file.h"

#include <QBuffer>
#include <QVector>
#include <cstdint>

namespace {

constexpr int kPngSize = 256;
constexpr int kHeaderBytes = 6;
constexpr int kEntryBytes = 16;
constexpr int kBitmapHeaderBytes = 40;
constexpr int kPaletteColours = 16;

void Put16(QByteArray& out, std::uint32_t value) {
  out += char(value & 0xFF);
  out += char((value >> 8) & 0xFF);
}

void Put32(QByteArray& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
int RowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// Windows reads a PNG in an icon only as 32-bit RGBA.
QByteArray Png(const QImage& icon) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  icon.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
  return png;
}

// The bitmap of a 4-bit icon: its header, the palette, the pixels bottom row first, and an
// all-clear transparency mask, as every pixel is opaque.
QByteArray SixteenColourBitmap(const QImage& icon) {
  const int size = icon.width();
  const int pixelBytes = RowBytes(size, 4) * size;
  const int maskBytes = RowBytes(size, 1) * size;
  QByteArray bitmap;
  Put32(bitmap, kBitmapHeaderBytes);
  Put32(bitmap, std::uint32_t(size));
  Put32(bitmap, std::uint32_t(size * 2));  // the pixels and the mask
  Put16(bitmap, 1);                        // planes
  Put16(bitmap, 4);                        // bits per pixel
  Put32(bitmap, 0);                        // no compression
  Put32(bitmap, std::uint32_t(pixelBytes + maskBytes));
  Put32(bitmap, 0);
  Put32(bitmap, 0);
  Put32(bitmap, kPaletteColours);
  Put32(bitmap, 0);
  const QVector<QRgb> table = icon.colorTable();
  for (int i = 0; i < kPaletteColours; ++i) {
    const QRgb rgb = i < table.size() ? table[i] : 0;
    bitmap += char(qBlue(rgb));
    bitmap += char(qGreen(rgb));
    bitmap += char(qRed(rgb));
    bitmap += char(0);
  }
  for (int y = size - 1; y >= 0; --y) {
    QByteArray row;
    for (int x = 0; x < size; x += 2)
      row += char((icon.pixelIndex(x, y) << 4) | icon.pixelIndex(x + 1, y));
    bitmap += row.leftJustified(RowBytes(size, 4), '\0');
  }
  bitmap += QByteArray(maskBytes, '\0');
  return bitmap;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& icons) {
  QByteArray directory;
  Put16(directory, 0);  // reserved
  Put16(directory, 1);  // icon
  Put16(directory, std::uint32_t(icons.size()));
  QByteArray images;
  for (const QImage& icon : icons) {
    const bool png = icon.width() == kPngSize;
    const QByteArray image = png ? Png(icon) : SixteenColourBitmap(icon);
    directory += char(icon.width() % 256);  // 256 is written as 0
    directory += char(icon.height() % 256);
    directory += char(png ? 0 : kPaletteColours);
    directory += char(0);
    Put16(directory, 1);             // planes
    Put16(directory, png ? 32 : 4);  // bits per pixel
    Put32(directory, std::uint32_t(image.size()));
    Put32(directory, std::uint32_t(kHeaderBytes + kEntryBytes * int(icons.size()) + images.size()));
    images += image;
  }
  return directory + images;
}
