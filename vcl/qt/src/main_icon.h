// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>

// The program's icon, as on Windows, is its resource named MAINICON: an XPM image, which is C
// source whose image is the strings quoted in it, a line each. Read here as such: Qt's image
// reader would first look through every image plugin installed. A null image where there is none.
QImage MainIcon();
