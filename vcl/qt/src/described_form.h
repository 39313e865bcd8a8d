// SPDX-License-Identifier: MIT
#pragma once

// Has screen readers know the layer's forms as windows, title bar and all: Qt 6.4 describes a
// top-level widget as a filler, whose title Orca 43 does not read.
void DescribeFormsForScreenReaders();
