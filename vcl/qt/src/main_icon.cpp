// SPDX-License-Identifier: MIT
#include "main_icon.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <vector>

QImage MainIcon() {
  QFile file(QStringLiteral(":/MAINICON"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<QByteArray> lines;
  for (const QByteArray& line : file.readAll().split('\n')) {
    const qsizetype open = line.indexOf('"');
    const qsizetype close = line.lastIndexOf('"');
    if (open >= 0 && close > open) lines.push_back(line.mid(open + 1, close - open - 1));
  }
  // The first line gives the width, the height and the number of colours: one line per colour and
  // one per row follow. Fewer would be read past their end.
  const QList<QByteArray> header =
      lines.empty() ? QList<QByteArray>() : lines[0].simplified().split(' ');
  if (header.size() < 4) return {};
  const qsizetype rows = header[1].toInt();
  const qsizetype colours = header[2].toInt();
  if (rows <= 0 || colours <= 0 || qsizetype(lines.size()) < 1 + colours + rows) return {};
  std::vector<const char*> image;
  image.reserve(lines.size());
  for (const QByteArray& line : lines) image.push_back(line.constData());
  return QImage(image.data());
}
