// SPDX-License-Identifier: MIT
// The Windows icon file: the program's icon at several sizes in one file.
#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// An ICO file of the given square icons, in their order. An icon of 256 pixels is kept as a PNG,
// as Windows keeps that size; the smaller ones as 4-bit bitmaps of their palette of at most 16
// colours. Every pixel is opaque.
QByteArray IcoFile(const std::vector<QImage>& icons);
