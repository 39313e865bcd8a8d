// SPDX-License-Identifier: MIT
// Makes the installed icons from the one icon source: a PNG at each size of the desktop's icon
// theme (quelvar-SIZE.png), the same squares as an SVG (quelvar.svg), and the ICO of the Windows
// resource (quelvar.ico), whose 32 x 32 image is the design itself in its 16 colours.
//   make_icons FOLDER
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "ico_file.h"
#include "icon.xpm"
#include "icon_sizes.h"
#include "svg_icon.h"

namespace {

// The sizes Windows chooses among for a program's icon, at every scale of the display.
constexpr int kWindowsSizes[] = {16, 24, 32, 48, 256};

bool CannotWrite(const QString& path) {
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) ||
         CannotWrite(path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QImage design =
      QImage(quelvar_icon_xpm).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
  if (design.size() != QSize(32, 32) || design.colorCount() > 16) {
    std::fprintf(stderr, "the icon source is not 32 x 32 pixels in at most 16 colours\n");
    return 1;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  std::vector<QImage> windowsIcons;
  for (const int size : kIconSizes) {
    const QImage icon = IconAtSize(design, size);
    const QString path = folder.filePath(QString("quelvar-%1.png").arg(size));
    if (!icon.save(path, "PNG")) {
      CannotWrite(path);
      return 1;
    }
    if (std::ranges::find(kWindowsSizes, size) != std::end(kWindowsSizes))
      windowsIcons.push_back(icon);
  }
  const bool written = Write(folder.filePath("quelvar.svg"), SvgIcon(design)) &&
                       Write(folder.filePath("quelvar.ico"), IcoFile(windowsIcons));
  return written ? 0 : 1;
}
