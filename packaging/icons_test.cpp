// SPDX-License-Identifier: MIT
// The icons as make_icons made them in the build: each size keeps the design's frame and marks,
// the enlargements repeat the design's pixels exactly, the ICO holds each size Windows uses, and
// the SVG draws the design's squares.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "icon.xpm"
#include "icon_bytes.h"

namespace {

// Converted to RGB32, as Png() does, so that design and icons compare by colour: pixel() then
// gives an opaque QRgb, equal to what qRgb() makes, whatever palette or alpha the source had.
QImage Design() { return QImage(quelvar_icon_xpm).convertToFormat(QImage::Format_RGB32); }

// QUELVAR_ICONS must be a string literal, as it is joined to the slash at compile time.
QString IconFile(const QString& name) { return QString(QUELVAR_ICONS "/") + name; }

QImage Png(int size) {
  return QImage(IconFile(QString("quelvar-%1.png").arg(size)))
      .convertToFormat(QImage::Format_RGB32);
}

// The steps to the four side neighbours. Diagonals are left out, so pixels that touch only at a
// corner count as separate regions.
constexpr std::pair<int, int> kSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// The number of separate regions of one colour, pixels joined by their sides.
int Regions(const QImage& icon, QRgb colour) {
  // One flag per pixel at y * width + x; start and pending hold the same index, split again by %
  // and /.
  std::vector<bool> seen(std::size_t(icon.width() * icon.height()));
  int regions = 0;
  for (int start = 0; start < int(seen.size()); ++start) {
    if (seen[std::size_t(start)] ||
        icon.pixel(start % icon.width(), start / icon.width()) != colour)
      continue;
    ++regions;
    std::vector<int> pending = {start};
    // A pixel is marked when it is queued, not when it is taken out, so no pixel enters pending
    // twice.
    seen[std::size_t(start)] = true;
    while (!pending.empty()) {
      const int x = pending.back() % icon.width();
      const int y = pending.back() / icon.width();
      pending.pop_back();
      for (const auto& [dx, dy] : kSides) {
        const int nx = x + dx;
        const int ny = y + dy;
        const int next = ny * icon.width() + nx;
        // valid() has to come first: at the left edge nx is -1 and next would name the last pixel
        // of the row above, or lie before the vector.
        if (!icon.valid(nx, ny) || seen[std::size_t(next)] || icon.pixel(nx, ny) != colour)
          continue;
        seen[std::size_t(next)] = true;
        pending.push_back(next);
      }
    }
  }
  return regions;
}

TEST(IconFilesTest, EachSizeKeepsTheFrameAndTheMarks) {
  const QRgb black = qRgb(0, 0, 0);
  const QRgb red = qRgb(255, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  // The card's white is one region, and each cell of the boxes and the inside of the tall
  // rectangle one more: 2 x 3 + 1. At 16 pixels the boxes are solid bars.
  const struct {
    int size;
    // The frame's width in pixels: size / 32 for the multiples of 32, one pixel at 16 and 24, and
    // two at 48, which doubles the 24-pixel icon.
    int frame;
    int whiteRegions;
  } cases[] = {{16, 1, 2}, {24, 1, 8},  {32, 1, 8}, {48, 2, 8},
               {64, 2, 8}, {128, 4, 8}, {256, 8, 8}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.size);
    const QImage icon = Png(expected.size);
    ASSERT_EQ(icon.size(), QSize(expected.size, expected.size));
    int wrongPixels = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x) {
        // The distance to the nearest edge, 0 on the border. At size 48, (1, 20) gives 1 and lies
        // in the frame of 2; (2, 20) gives 2 and lies inside.
        const int fromEdge = std::min({x, y, icon.width() - 1 - x, icon.height() - 1 - y});
        const QRgb pixel = icon.pixel(x, y);
        const bool inFrame = fromEdge < expected.frame;
        // Fails both ways: a frame pixel that is not black, and a black one further in. Inside,
        // only pure red and white pass, so a blended colour counts as wrong.
        if ((pixel == black) != inFrame || (!inFrame && pixel != red && pixel != white))
          ++wrongPixels;
      }
    EXPECT_EQ(wrongPixels, 0) << "pixels outside the design's colours or a frame of "
                              << expected.frame;
    EXPECT_EQ(Regions(icon, red), 3) << "the two rows of boxes and the tall rectangle";
    EXPECT_EQ(Regions(icon, white), expected.whiteRegions);
  }
}

TEST(IconFilesTest, LargerSizesRepeatEachPixelAsASquare) {
  const struct {
    int size;
    // What the icon enlarges. 48 is not a whole multiple of 32, so it is held against the 24-pixel
    // PNG instead of the design.
    QImage source;
    int factor;
  } cases[] = {{32, Design(), 1},
               {64, Design(), 2},
               {128, Design(), 4},
               {256, Design(), 8},
               {48, Png(24), 2}};
  for (const auto& enlargement : cases) {
    SCOPED_TRACE(enlargement.size);
    const QImage icon = Png(enlargement.size);
    // Checked before the loops, so that x / factor stays within the source. With factor 4, x from
    // 4 to 7 all read source column 1.
    ASSERT_EQ(icon.size(), enlargement.source.size() * enlargement.factor);
    int wrongPixels = 0;
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (icon.pixel(x, y) !=
            enlargement.source.pixel(x / enlargement.factor, y / enlargement.factor))
          ++wrongPixels;
    EXPECT_EQ(wrongPixels, 0);
  }
}

TEST(IconFilesTest, IcoHoldsEachSizeWindowsUses) {
  QFile file(IconFile("quelvar.ico"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray read = file.readAll();
  // A view into read, which has to outlive it.
  const std::string_view ico(read.constData(), std::size_t(read.size()));
  // The 256-pixel image is a 32-bit RGBA PNG, as Windows reads it; the others 4-bit bitmaps
  // of 16 colours, as the 32-pixel one has always been.
  const struct {
    int size;
    int bitsPerPixel;
  } entries[] = {{16, 4}, {24, 4}, {32, 4}, {48, 4}, {256, 32}};
  // The header and five entries take 6 + 16 * 5 = 86 bytes. LittleEndian checks no bounds, so a
  // shorter file must stop the test here.
  ASSERT_GE(ico.size(), 6 + 16 * std::size(entries));
  EXPECT_EQ(LittleEndian(ico, 0, 4), 0x10000u) << "reserved, then 1 for an icon";
  ASSERT_EQ(LittleEndian(ico, 4, 2), std::size(entries));
  // Qt's own reader decodes the same file, a second check beside the fields read by hand.
  QImageReader reader(IconFile("quelvar.ico"), "ico");
  ASSERT_EQ(reader.imageCount(), int(std::size(entries)));
  for (int i = 0; i < int(std::size(entries)); ++i) {
    const int size = entries[i].size;
    SCOPED_TRACE(size);
    const std::size_t entry = 6 + 16 * std::size_t(i);
    EXPECT_EQ(LittleEndian(ico, entry, 1), std::uint32_t(size % 256)) << "width, 256 written as 0";
    EXPECT_EQ(LittleEndian(ico, entry + 1, 1), std::uint32_t(size % 256)) << "height";
    EXPECT_EQ(LittleEndian(ico, entry + 6, 2), std::uint32_t(entries[i].bitsPerPixel));
    const std::size_t bytes = LittleEndian(ico, entry + 8, 4);
    const std::size_t at = LittleEndian(ico, entry + 12, 4);
    // Also keeps at within the file, without which substr below would throw.
    ASSERT_LE(at + bytes, ico.size());
    if (entries[i].bitsPerPixel == 32) {
      EXPECT_EQ(ico.substr(at, kPngSignature.size()), kPngSignature);
      EXPECT_EQ(BigEndian32(ico, at + 16), std::uint32_t(size)) << "the PNG's width";
      // Bytes 24 and 25 of the PNG are the bit depth, 8, and the colour type, 6; read
      // little-endian together they give 0x0608.
      EXPECT_EQ(LittleEndian(ico, at + 24, 2), 0x0608u) << "8 bits a channel, RGBA";
    } else {
      EXPECT_EQ(LittleEndian(ico, at + 4, 4), std::uint32_t(size)) << "the bitmap's width";
      EXPECT_EQ(LittleEndian(ico, at + 8, 4), std::uint32_t(2 * size)) << "the pixels and the mask";
      EXPECT_EQ(LittleEndian(ico, at + 14, 2), 4u) << "the bitmap's bits per pixel";
      EXPECT_EQ(LittleEndian(ico, at + 32, 4), 16u) << "the palette's colours";
    }
    ASSERT_TRUE(reader.jumpToImage(i));
    // RGB32 drops the alpha, so this compares colours alone, with Png() in the same format.
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(image == Png(size)) << "the image differs from the PNG of its size";
  }
}

TEST(IconFilesTest, SvgDrawsEachPixelOfTheDesignOnce) {
  QFile file(IconFile("quelvar.svg"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString svg = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 32 32\" shape-rendering=\"crispEdges\""));
  const QImage design = Design();
  // How many rectangles cover each pixel, row by row.
  std::vector<int> painted(std::size_t{32} * 32);
  int wrongColours = 0;
  // Matches the exact form SvgIcon writes, lower-case colour included. A rectangle written
  // otherwise is passed over, and its pixels stay at 0 and fail the count below.
  const QRegularExpression rect(
      R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>)re");
  for (auto matches = rect.globalMatch(svg); matches.hasNext();) {
    const QRegularExpressionMatch match = matches.next();
    const int left = match.captured(1).toInt();
    const int top = match.captured(2).toInt();
    const QRgb colour = QColor(match.captured(5)).rgb();
    for (int y = top; y < top + match.captured(4).toInt(); ++y)
      for (int x = left; x < left + match.captured(3).toInt(); ++x) {
        // Must stop the test before the index below runs past painted.
        ASSERT_TRUE(design.valid(x, y)) << "a square outside the design";
        ++painted[std::size_t(y) * 32 + std::size_t(x)];
        if (colour != design.pixel(x, y)) ++wrongColours;
      }
  }
  // Only a count of exactly 1 is accepted, so a gap (0) and an overlap (2) both fail.
  EXPECT_EQ(std::count(painted.begin(), painted.end(), 1), 32 * 32) << "pixels drawn not once";
  EXPECT_EQ(wrongColours, 0);
}

}  // namespace
