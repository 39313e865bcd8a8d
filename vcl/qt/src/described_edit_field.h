// SPDX-License-Identifier: MIT
#pragma once

// Has screen readers read the window's line edits, a combo box's edit field among them, as Qt
// describes them, but whole, every piece of their text answered, and a box's edit field labelled
// by the box's name (see the .cpp).
void DescribeEditFieldsForScreenReaders();
