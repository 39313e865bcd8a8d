// SPDX-License-Identifier: MIT
#pragma once

// Has screen readers know each of the layer's combo boxes by its accessible name. Qt's own
// description of a combo box on Linux names the box by the text it shows, which tells a listener
// what it holds but never what it is for.
void NameComboBoxesForScreenReaders();

class QComboBox;
// Tells screen readers the text that a pick in the closed box shows.
void TellScreenReadersOfPick(QComboBox& box);
